#pragma once

#include "rtl/DateTime.h"

namespace obrin {

// One month calendar as the year logic sees it.
class CalendarPort {
public:
    virtual ~CalendarPort() = default;

    // Selects `date` and shows its month. A date the calendar cannot show throws
    // rtl::ECommonCalendarError and leaves the previous date in place.
    virtual void setDate(rtl::TDate date) = 0;
};

} // namespace obrin
