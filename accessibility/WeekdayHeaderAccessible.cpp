/*
 * Exposes one weekday name above a calendar column as a read-only column header, taking its name,
 * description and rectangle for its column from the calendar and the table on every call.
 */
#include "WeekdayHeaderAccessible.h"

#include "MonthCalendarAccessible.h"
#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

WeekdayHeaderAccessible::WeekdayHeaderAccessible(const MonthCalendarAccessible *table, int column)
    : TablePartAccessible(table), column_(column) {}

QString WeekdayHeaderAccessible::text(QAccessible::Text type) const {
    // An invalid table gives empty text rather than reading its calendar.
    if (!isValid()) {
        return {};
    }
    switch (type) {
    case QAccessible::Name:
        return table_->calendar()->weekdayName(column_);
    case QAccessible::Description:
        return table_->columnDescription(column_);
    default:
        return {};
    }
}

QRect WeekdayHeaderAccessible::rect() const {
    return isValid() ? onScreen(table_->calendar()->weekdayRect(column_)) : QRect();
}

QAccessible::Role WeekdayHeaderAccessible::role() const {
    return QAccessible::ColumnHeader;
}

QAccessible::State WeekdayHeaderAccessible::state() const {
    // Read-only is added to the calendar's shared state.
    QAccessible::State state = calendarState();
    state.readOnly = true;
    return state;
}

} // namespace obrin::accessibility
