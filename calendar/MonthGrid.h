#pragma once

#include <QDate>
#include <Qt>

#include "MonthCalendar.h"

namespace obrin {

// The 42 days one month page shows, seven to a week row, the week starting on a given day.
// Pure date arithmetic, so the page can be checked without painting anything.
class MonthGrid {
public:
    // The page's shape, as the calendar shows it.
    static constexpr int Columns = MonthCalendar::Columns;
    static constexpr int Rows = MonthCalendar::Rows;
    static constexpr int CellCount = MonthCalendar::CellCount;

    MonthGrid() = default;
    // `month` may be any day of the month; the page is that month's.
    MonthGrid(QDate month, Qt::DayOfWeek firstDayOfWeek);

    bool isValid() const { return month_.isValid(); }
    // The first day of the month shown.
    QDate month() const { return month_; }
    Qt::DayOfWeek firstDayOfWeek() const { return firstDayOfWeek_; }

    // The date in the first cell, top left.
    QDate firstDate() const { return first_; }
    // The date in `cell`, 0 to 41 row by row.
    QDate dateAt(int cell) const { return first_.addDays(cell); }
    // The cell that holds `date`, or -1 when the page does not show it.
    int cellOf(QDate date) const;
    // Whether `cell` holds a day of a neighbouring month.
    bool isTrailing(int cell) const;
    // How many days of the previous month open the page (1 to 7).
    int leadingDays() const { return leading_; }
    // The weekday of the `column`-th column, 0 to 6.
    Qt::DayOfWeek dayOfWeekAt(int column) const;

private:
    QDate month_;
    QDate first_;
    Qt::DayOfWeek firstDayOfWeek_ = Qt::Sunday;
    int leading_ = 0;
    int daysInMonth_ = 0;
};

} // namespace obrin
