#include "CalendarAdapter.h"

#include "calendar/MonthCalendar.h"
#include "runtime/Exceptions.h"

#include <cmath>

namespace obrin {

namespace {
// The Julian day number of 30 December 1899, where TDate counts from.
constexpr qint64 kTDateEpochJulianDay = 2415019;
} // namespace

QDate CalendarAdapter::toQDate(runtime::TDate date) {
    if (!std::isfinite(date) || std::abs(date) > 1e8) {
        return {};
    }
    return QDate::fromJulianDay(kTDateEpochJulianDay + static_cast<qint64>(std::trunc(date)));
}

void CalendarAdapter::setDate(runtime::TDate date) {
    const QDate day = toQDate(date);
    if (!MonthCalendar::isDateInRange(day)) {
        throw runtime::ECommonCalendarError();
    }
    calendar_.setDate(day);
}

} // namespace obrin
