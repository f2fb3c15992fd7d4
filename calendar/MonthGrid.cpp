#include "MonthGrid.h"

namespace obrin {

MonthGrid::MonthGrid(QDate month, Qt::DayOfWeek firstDayOfWeek) : firstDayOfWeek_(firstDayOfWeek) {
    if (!month.isValid()) {
        return;
    }
    month_ = QDate(month.year(), month.month(), 1);
    daysInMonth_ = month_.daysInMonth();
    leading_ = (month_.dayOfWeek() - firstDayOfWeek + 7) % 7;
    // A month that starts on the first day of the week still opens with a whole week of the
    // previous month, as the common control lays out its page: the month then sits in the
    // middle of the six rows and a four-week February has a trailing row above and below.
    if (leading_ == 0) {
        leading_ = 7;
    }
    first_ = month_.addDays(-leading_);
}

int MonthGrid::cellOf(QDate date) const {
    if (!isValid() || !date.isValid()) {
        return -1;
    }
    const qint64 cell = first_.daysTo(date);
    return cell >= 0 && cell < CellCount ? static_cast<int>(cell) : -1;
}

bool MonthGrid::isTrailing(int cell) const {
    return cell < leading_ || cell >= leading_ + daysInMonth_;
}

Qt::DayOfWeek MonthGrid::dayOfWeekAt(int column) const {
    return static_cast<Qt::DayOfWeek>((firstDayOfWeek_ - 1 + column) % 7 + 1);
}

} // namespace obrin
