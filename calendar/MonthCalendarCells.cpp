/*
 * Implements the accessible parts of a month calendar's table: the weekday headers, the day cells
 * and the two title arrows. Each part keeps only a pointer to the table's interface plus its own
 * key (a column, a date or an arrow), and asks the table and the calendar again on every call, so
 * its answers follow the page shown at that moment. A day cell is keyed by its date, not by its
 * place; it finds its cell through the table's cellOf and turns invalid once the page no longer
 * shows that date. Places arrive in calendar coordinates and are moved to the screen here.
 */
#include "MonthCalendarCells.h"

#include <QLocale>
#include <QWindow>

#include "MonthCalendar.h"
#include "MonthCalendarAccessible.h"

namespace obrin {

namespace {

// Null while the table is not valid, so the calendar is not reached through it then.
QWindow *windowOf(const MonthCalendarAccessible *table) {
    return table->isValid() ? table->calendar()->window()->windowHandle() : nullptr;
}

// `box` in the calendar's coordinates, on the screen, where assistive technology wants it.
QRect onScreen(const MonthCalendarAccessible *table, const QRect &box) {
    // A null box, for a part the page lacks, stays an empty rectangle instead of becoming a
    // zero-size one at the calendar's screen position.
    if (!table->isValid() || box.isNull()) {
        return {};
    }
    // Only the corner is mapped and the size is kept: box (10, 20, 30, 16) with the calendar's
    // origin at screen (500, 300) becomes (510, 320, 30, 16).
    return QRect(table->calendar()->mapToGlobal(box.topLeft()), box.size());
}

// The state every part starts from: an invalid table gives invalid and nothing else; a hidden
// calendar makes the part invisible and offscreen; a disabled calendar disables it.
QAccessible::State cellState(const MonthCalendarAccessible *table) {
    QAccessible::State state;
    if (!table->isValid()) {
        state.invalid = true;
        return state;
    }
    const MonthCalendar *calendar = table->calendar();
    if (!calendar->isVisible()) {
        state.invisible = true;
        state.offscreen = true;
    }
    if (!calendar->isEnabled()) {
        state.disabled = true;
    }
    return state;
}

} // namespace

bool TablePartAccessible::isValid() const {
    return table_->isValid();
}

QObject *TablePartAccessible::object() const {
    return nullptr;
}

QWindow *TablePartAccessible::window() const {
    return windowOf(table_);
}

// The accessibility interface wants a non-const parent; the table interface owns this part.
QAccessibleInterface *TablePartAccessible::parent() const {
    return const_cast<MonthCalendarAccessible *>(table_);
}

QAccessibleInterface *TablePartAccessible::child(int) const {
    return nullptr;
}

int TablePartAccessible::childCount() const {
    return 0;
}

int TablePartAccessible::indexOfChild(const QAccessibleInterface *) const {
    return -1;
}

QAccessibleInterface *TablePartAccessible::childAt(int, int) const {
    return nullptr;
}

void TablePartAccessible::setText(QAccessible::Text, const QString &) {}

WeekdayHeaderAccessible::WeekdayHeaderAccessible(const MonthCalendarAccessible *table, int column)
    : TablePartAccessible(table), column_(column) {}

QString WeekdayHeaderAccessible::text(QAccessible::Text type) const {
    if (!isValid()) {
        return {};
    }
    switch (type) {
    case QAccessible::Name:
        // The short name, as painted; the full weekday name comes from the table as the
        // description.
        return table_->calendar()->weekdayName(column_);
    case QAccessible::Description:
        return table_->columnDescription(column_);
    default:
        return {};
    }
}

QRect WeekdayHeaderAccessible::rect() const {
    return onScreen(table_, table_->weekdayRect(column_));
}

QAccessible::Role WeekdayHeaderAccessible::role() const {
    return QAccessible::ColumnHeader;
}

QAccessible::State WeekdayHeaderAccessible::state() const {
    QAccessible::State state = cellState(table_);
    state.readOnly = true;
    return state;
}

DayCellAccessible::DayCellAccessible(const MonthCalendarAccessible *table, QDate date)
    : TablePartAccessible(table), date_(date) {}

// Looked up on the current page at each call; -1 when the table is invalid or the page no longer
// holds the date.
int DayCellAccessible::cell() const {
    return table_->isValid() ? table_->cellOf(date_) : -1;
}

bool DayCellAccessible::isValid() const {
    // Once its page is gone the cell stands for nothing the calendar shows.
    return cell() >= 0;
}

QString DayCellAccessible::text(QAccessible::Text type) const {
    // Only the name is given; every other text type is empty.
    if (type != QAccessible::Name || !table_->isValid()) {
        return {};
    }
    // The full date, as the calendar's language writes it: "Thursday, January 1, 2026".
    return table_->calendar()->locale().toString(date_, QLocale::LongFormat);
}

QRect DayCellAccessible::rect() const {
    return onScreen(table_, table_->dayRect(cell()));
}

QAccessible::Role DayCellAccessible::role() const {
    return QAccessible::Cell;
}

QAccessible::State DayCellAccessible::state() const {
    QAccessible::State state = cellState(table_);
    // A cell whose date has left the page reports invalid alone, with no other flags.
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
    // Only the selected cell is focused, and only while the calendar itself has keyboard focus.
    if (isSelected()) {
        state.selected = true;
        state.focused = table_->calendar()->hasFocus();
    }
    return state;
}

// The casts are needed because of multiple inheritance: each base interface sits at its own
// address within the object.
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
    return table_->isValid() && table_->selectedDate() == date_;
}

QList<QAccessibleInterface *> DayCellAccessible::columnHeaderCells() const {
    QList<QAccessibleInterface *> headers;
    // Empty list when the table has no header for the column, as for a cell off the page, whose
    // column is -1.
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
    // Row-major numbering: cell 17 is column 3 (17 % 7) in row 2 (17 / 7).
    return at < 0 ? -1 : at % MonthGrid::Columns;
}

int DayCellAccessible::rowIndex() const {
    const int at = cell();
    return at < 0 ? -1 : at / MonthGrid::Columns;
}

int DayCellAccessible::columnExtent() const {
    return 1;
}

int DayCellAccessible::rowExtent() const {
    return 1;
}

QAccessibleInterface *DayCellAccessible::table() const {
    return const_cast<MonthCalendarAccessible *>(table_);
}

QStringList DayCellAccessible::actionNames() const {
    // No action for a date outside the range, matching its disabled state.
    if (!isValid() || !MonthCalendar::isDateInRange(date_)) {
        return {};
    }
    return {pressAction()};
}

void DayCellAccessible::doAction(const QString &actionName) {
    // As a click on the day: a neighbouring month's day brings its month along.
    if (actionName == pressAction() && isValid()) {
        // setDate itself ignores a date out of range.
        table_->calendar()->setDate(date_);
    }
}

QStringList DayCellAccessible::keyBindingsForAction(const QString &) const {
    return {};
}

ArrowButtonAccessible::ArrowButtonAccessible(const MonthCalendarAccessible *table,
                                             MonthHit::Part arrow)
    : TablePartAccessible(table), arrow_(arrow) {}

QString ArrowButtonAccessible::text(QAccessible::Text type) const {
    if (!isValid() || type != QAccessible::Name) {
        return {};
    }
    // The name comes from the table, so it follows the calendar's language.
    return table_->arrowName(arrow_);
}

QRect ArrowButtonAccessible::rect() const {
    return isValid() ? onScreen(table_, table_->arrowRect(arrow_)) : QRect();
}

QAccessible::Role ArrowButtonAccessible::role() const {
    return QAccessible::Button;
}

QAccessible::State ArrowButtonAccessible::state() const {
    QAccessible::State state = cellState(table_);
    // Disabled when the range stops the arrow from scrolling its way; otherwise it shares the
    // calendar's state.
    if (isValid() && !table_->arrowCanScroll(arrow_)) {
        state.disabled = true;
    }
    return state;
}

void *ArrowButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the action interface; an arrow is not a table cell.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList ArrowButtonAccessible::actionNames() const {
    // No press action while the arrow cannot scroll, matching its disabled state.
    if (!isValid() || !table_->arrowCanScroll(arrow_)) {
        return {};
    }
    return {pressAction()};
}

void ArrowButtonAccessible::doAction(const QString &actionName) {
    if (actionName == pressAction() && isValid()) {
        // Goes through the table's pressArrow rather than the calendar directly.
        table_->pressArrow(arrow_);
    }
}

QStringList ArrowButtonAccessible::keyBindingsForAction(const QString &) const {
    return {};
}

} // namespace obrin
