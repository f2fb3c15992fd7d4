#pragma once

#include "TablePartAccessible.h"

namespace obrin::accessibility {

// A weekday name above a month calendar's column: a column header named as painted ("Su",
// "日"), described by the day's full name.
class WeekdayHeaderAccessible : public TablePartAccessible {
public:
    WeekdayHeaderAccessible(const MonthCalendarAccessible *table, int column);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int column() const { return column_; }

private:
    int column_;
};

} // namespace obrin::accessibility
