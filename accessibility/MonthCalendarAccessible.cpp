/*
 * Exposes a MonthCalendar as a table whose part interfaces are made lazily, registered with
 * QAccessible and remembered by id in the mutable arrays, so repeated queries return the same
 * objects. Child indices run through the headers, the day cells and the two arrows, then Qt's own
 * widget children. child(), indexOfChild() and childCount() share that layout through the index
 * constants. A day cell's id is kept only while its place still shows the date it was made for.
 * Selection is the calendar's one date, so rows and columns are never selected.
 */
#include "MonthCalendarAccessible.h"

#include <QAccessible>
#include <QLocale>

#include "ArrowButtonAccessible.h"
#include "DayCellAccessible.h"
#include "WeekdayHeaderAccessible.h"
#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

MonthCalendarAccessible::MonthCalendarAccessible(MonthCalendar *calendar)
    : QAccessibleWidget(calendar, QAccessible::Table) {}

MonthCalendarAccessible::~MonthCalendarAccessible() {
    // An id of 0 marks a part never made. Each made part was registered by this table and is
    // deleted with it.
    for (QAccessible::Id id : headerIds_) {
        if (id) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    for (QAccessible::Id id : dayIds_) {
        if (id) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    for (QAccessible::Id id : arrowIds_) {
        if (id) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

MonthCalendar *MonthCalendarAccessible::calendar() const {
    return static_cast<MonthCalendar *>(widget());
}

int MonthCalendarAccessible::selectedCell() const {
    return calendar()->cellOf(calendar()->date());
}

QAccessibleInterface *MonthCalendarAccessible::headerCell(int column) const {
    if (column < 0 || column >= HeaderCount || !isValid()) {
        return nullptr;
    }
    QAccessible::Id &id = headerIds_[column];
    if (!id) {
        // Registering hands the new interface to QAccessible, which keeps it until
        // deleteAccessibleInterface() is called for its id.
        id = QAccessible::registerAccessibleInterface(new WeekdayHeaderAccessible(this, column));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface *MonthCalendarAccessible::dayCell(int cell) const {
    if (cell < 0 || cell >= CellCount || !isValid()) {
        return nullptr;
    }
    // The cell of another date that stood here belonged to an earlier page.
    const QDate date = calendar()->dateAt(cell);
    QAccessible::Id &id = dayIds_[cell];
    // Comparing with the date recorded when the cell was made finds a stale id. Deleting it before
    // making the new one keeps one live interface per place.
    if (id && dayDates_[cell] != date) {
        QAccessible::deleteAccessibleInterface(id);
        id = 0;
    }
    if (!id) {
        id = QAccessible::registerAccessibleInterface(new DayCellAccessible(this, date));
        dayDates_[cell] = date;
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface *MonthCalendarAccessible::arrowButton(MonthCalendar::Arrow arrow) const {
    if (!isValid()) {
        return nullptr;
    }
    // Slot 0 holds the previous arrow and slot 1 the next, matching FirstArrow and FirstArrow + 1
    // in child().
    QAccessible::Id &id = arrowIds_[arrow == MonthCalendar::Arrow::Previous ? 0 : 1];
    if (!id) {
        id = QAccessible::registerAccessibleInterface(new ArrowButtonAccessible(this, arrow));
    }
    return QAccessible::accessibleInterface(id);
}

QAccessible::Role MonthCalendarAccessible::role() const {
    return QAccessible::Table;
}

int MonthCalendarAccessible::childCount() const {
    // With seven headers and 42 cells, indices 0 to 6 are headers, 7 to 48 days, 49 and 50 the
    // arrows, and 51 onward Qt's widget children.
    return FirstWidget + QAccessibleWidget::childCount();
}

QAccessibleInterface *MonthCalendarAccessible::child(int index) const {
    if (index < 0) {
        return nullptr;
    }
    if (index < HeaderCount) {
        return headerCell(index);
    }
    if (index < FirstArrow) {
        return dayCell(index - HeaderCount);
    }
    if (index < FirstWidget) {
        return arrowButton(index == FirstArrow ? MonthCalendar::Arrow::Previous
                                               : MonthCalendar::Arrow::Next);
    }
    // Index 51 asks Qt for its child 0.
    return QAccessibleWidget::child(index - FirstWidget);
}

int MonthCalendarAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (!child) {
        return -1;
    }
    if (auto *header = dynamic_cast<const WeekdayHeaderAccessible *>(child)) {
        // Returns -1 for a header whose column is refused by headerCell() or whose object is not
        // the one registered here.
        return headerCell(header->column()) == child ? header->column() : -1;
    }
    if (auto *day = dynamic_cast<const DayCellAccessible *>(child)) {
        // Looks up where the date sits now. A cell object that dayCell() has since replaced fails
        // the identity check and gets -1.
        const int cell = isValid() ? calendar()->cellOf(day->date()) : -1;
        return cell >= 0 && dayCell(cell) == child ? HeaderCount + cell : -1;
    }
    if (auto *arrow = dynamic_cast<const ArrowButtonAccessible *>(child)) {
        const bool previous = arrow->arrow() == MonthCalendar::Arrow::Previous;
        return arrowButton(arrow->arrow()) == child ? FirstArrow + (previous ? 0 : 1) : -1;
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    // Qt's own children follow the arrows, so their index is shifted by FirstWidget.
    return index < 0 ? -1 : FirstWidget + index;
}

QAccessibleInterface *MonthCalendarAccessible::childAt(int x, int y) const {
    if (!isValid()) {
        return nullptr;
    }
    // A child widget (the year spin box) lies over the title, above every cell.
    if (QAccessibleInterface *widgetChild = QAccessibleWidget::childAt(x, y)) {
        return widgetChild;
    }
    const MonthCalendar *calendar = this->calendar();
    const QPoint at = calendar->mapFromGlobal(QPoint(x, y));
    for (MonthCalendar::Arrow arrow :
         {MonthCalendar::Arrow::Previous, MonthCalendar::Arrow::Next}) {
        // The first rectangle that contains the point wins, in the order arrows, days, headers.
        if (calendar->arrowRect(arrow).contains(at)) {
            return arrowButton(arrow);
        }
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        if (calendar->cellRect(cell).contains(at)) {
            return dayCell(cell);
        }
    }
    for (int column = 0; column < HeaderCount; ++column) {
        if (calendar->weekdayRect(column).contains(at)) {
            return headerCell(column);
        }
    }
    // A point on no part gives null rather than the table itself.
    return nullptr;
}

QAccessibleInterface *MonthCalendarAccessible::focusChild() const {
    if (!isValid()) {
        return nullptr;
    }
    // With the keys on the calendar itself, the selected day has them; else a child widget
    // (the year spin box) may.
    if (calendar()->hasFocus()) {
        // selectedCell() is -1 when the date is off the page, and dayCell(-1) is null, so no cell
        // has the focus then.
        return dayCell(selectedCell());
    }
    return QAccessibleWidget::focusChild();
}

void *MonthCalendarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *MonthCalendarAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface *MonthCalendarAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface *MonthCalendarAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= MonthCalendar::Rows || column < 0 || column >= MonthCalendar::Columns) {
        return nullptr;
    }
    // Cells are row-major: with seven columns, row 2, column 3 is cell 17.
    return dayCell(row * MonthCalendar::Columns + column);
}

int MonthCalendarAccessible::selectedCellCount() const {
    // The selected date may lie off this page, in which case no cell counts as selected.
    return isValid() && selectedCell() >= 0 ? 1 : 0;
}

QList<QAccessibleInterface *> MonthCalendarAccessible::selectedCells() const {
    QList<QAccessibleInterface *> cells;
    if (isValid()) {
        // dayCell() refuses -1, so a selected date off the page leaves the list empty.
        if (QAccessibleInterface *cell = dayCell(selectedCell())) {
            cells.append(cell);
        }
    }
    return cells;
}

QString MonthCalendarAccessible::columnDescription(int column) const {
    if (!isValid() || column < 0 || column >= HeaderCount) {
        return {};
    }
    // The weekday comes from the calendar for that column, so the description follows whichever
    // day the calendar puts first.
    const Qt::DayOfWeek day = calendar()->dayOfWeekAt(column);
    return calendar()->locale().standaloneDayName(day, QLocale::LongFormat);
}

QString MonthCalendarAccessible::rowDescription(int) const {
    return {};
}

int MonthCalendarAccessible::selectedColumnCount() const {
    return 0;
}

int MonthCalendarAccessible::selectedRowCount() const {
    return 0;
}

int MonthCalendarAccessible::columnCount() const {
    return MonthCalendar::Columns;
}

int MonthCalendarAccessible::rowCount() const {
    // The row count stays fixed whatever the month, matching the calendar's own page layout.
    return MonthCalendar::Rows;
}

QList<int> MonthCalendarAccessible::selectedColumns() const {
    return {};
}

QList<int> MonthCalendarAccessible::selectedRows() const {
    return {};
}

bool MonthCalendarAccessible::isColumnSelected(int) const {
    return false;
}

bool MonthCalendarAccessible::isRowSelected(int) const {
    return false;
}

// One day is selected at a time: whole rows and columns cannot be.
bool MonthCalendarAccessible::selectRow(int) {
    return false;
}

bool MonthCalendarAccessible::selectColumn(int) {
    return false;
}

bool MonthCalendarAccessible::unselectRow(int) {
    return false;
}

bool MonthCalendarAccessible::unselectColumn(int) {
    return false;
}

void MonthCalendarAccessible::modelChange(QAccessibleTableModelChangeEvent *) {
    // The cells read the calendar when asked; there is nothing to update.
}

} // namespace obrin::accessibility
