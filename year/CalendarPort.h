#pragma once

#include "runtime/DateTime.h"

namespace obrin {

// One month calendar as the year logic sees it.
class CalendarPort {
public:
    virtual ~CalendarPort() = default;

    // Selects `date` and shows its month. A date the calendar cannot show throws
    // runtime::ECommonCalendarError and leaves the previous date in place.
    virtual void setDate(runtime::TDate date) = 0;
};

} // namespace obrin
