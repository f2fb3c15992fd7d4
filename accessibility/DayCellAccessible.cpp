/*
 * Describes one date of a month calendar's page as a table cell with a press action. It finds its
 * place afresh on each call through cellOf(), so every answer follows the page shown now. Answers
 * that depend on the place (rectangle, row, column, header) give empty or -1 once the page no
 * longer shows the date, while the name needs only a live table. State, selection and action read
 * the calendar's range check and its current date.
 */
#include "DayCellAccessible.h"

#include <QLocale>

#include "MonthCalendarAccessible.h"
#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

DayCellAccessible::DayCellAccessible(const MonthCalendarAccessible *table, QDate date)
    : TablePartAccessible(table), date_(date) {}

int DayCellAccessible::cell() const {
    // Gives -1 both when the table's calendar is gone and when the page no longer shows date_.
    return table_->isValid() ? table_->calendar()->cellOf(date_) : -1;
}

bool DayCellAccessible::isValid() const {
    // Once its page is gone the cell stands for nothing the calendar shows.
    return cell() >= 0;
}

QString DayCellAccessible::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || !table_->isValid()) {
        return {};
    }
    // The full date, as the calendar's language writes it: "Thursday, January 1, 2026".
    return table_->calendar()->locale().toString(date_, QLocale::LongFormat);
}

QRect DayCellAccessible::rect() const {
    const int at = cell();
    return at < 0 ? QRect() : onScreen(table_->calendar()->cellRect(at));
}

QAccessible::Role DayCellAccessible::role() const {
    return QAccessible::Cell;
}

QAccessible::State DayCellAccessible::state() const {
    QAccessible::State state = calendarState();
    // An invalid cell reports nothing more: without a place it is neither read only, selectable
    // nor focusable.
    if (state.invalid || cell() < 0) {
        state.invalid = true;
        return state;
    }
    state.readOnly = true;
    if (!MonthCalendar::isDateInRange(date_)) {
        // Shown at the ends of the range, but they cannot be taken.
        state.disabled = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    if (isSelected()) {
        state.selected = true;
        // Focused only as the selected day and only while the calendar itself holds the keys. With
        // the keys elsewhere, the cell stays selected but is not focused.
        state.focused = table_->calendar()->hasFocus();
    }
    return state;
}

void *DayCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::TableCellInterface:
        return static_cast<QAccessibleTableCellInterface *>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface *>(this);
    default:
        return nullptr;
    }
}

bool DayCellAccessible::isSelected() const {
    return table_->isValid() && table_->calendar()->date() == date_;
}

QList<QAccessibleInterface *> DayCellAccessible::columnHeaderCells() const {
    QList<QAccessibleInterface *> headers;
    // Off the page, columnIndex() is -1, which headerCell() refuses, so the list comes back empty.
    if (QAccessibleInterface *header = table_->headerCell(columnIndex())) {
        headers.append(header);
    }
    return headers;
}

QList<QAccessibleInterface *> DayCellAccessible::rowHeaderCells() const {
    return {};
}

int DayCellAccessible::columnIndex() const {
    const int at = cell();
    // With seven columns, cell 17 is column 3, and in rowIndex() it is row 2.
    return at < 0 ? -1 : at % MonthCalendar::Columns;
}

int DayCellAccessible::rowIndex() const {
    const int at = cell();
    return at < 0 ? -1 : at / MonthCalendar::Columns;
}

int DayCellAccessible::columnExtent() const {
    return 1;
}

int DayCellAccessible::rowExtent() const {
    return 1;
}

QAccessibleInterface *DayCellAccessible::table() const {
    // The table is held as const, but the cell interface must hand out a mutable pointer.
    return const_cast<MonthCalendarAccessible *>(table_);
}

QStringList DayCellAccessible::actionNames() const {
    // Days shown beyond the range, like days no longer on the page, offer no action at all.
    if (!isValid() || !MonthCalendar::isDateInRange(date_)) {
        return {};
    }
    return {pressAction()};
}

void DayCellAccessible::doAction(const QString &actionName) {
    // As a click on the day: a neighbouring month's day brings its month along.
    if (actionName == pressAction() && isValid()) {
        table_->calendar()->setDate(date_);
    }
}

QStringList DayCellAccessible::keyBindingsForAction(const QString &) const {
    return {};
}

} // namespace obrin::accessibility
