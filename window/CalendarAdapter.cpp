#include "CalendarAdapter.h"

#include "calendar/MonthCalendar.h"
#include "runtime/DateTime.h"
#include "runtime/Exceptions.h"

#include <cstdint>

namespace obrin {

QDate CalendarAdapter::toQDate(runtime::TDate date) {
    // The run-time routines own the TDate calendar; a date they cannot name decodes as
    // 0-0-0, which QDate takes as invalid.
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    runtime::DecodeDate(date, year, month, day);
    return QDate(year, month, day);
}

void CalendarAdapter::setDate(runtime::TDate date) {
    const QDate day = toQDate(date);
    if (!MonthCalendar::isDateInRange(day)) {
        throw runtime::ECommonCalendarError();
    }
    calendar_.setDate(day);
}

} // namespace obrin
