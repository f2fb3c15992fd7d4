#pragma once

#include "year/CalendarPort.h"

#include <windows.h>

namespace obrin::win32 {

// Lets the year logic set the date of a system month calendar (SysMonthCal32). The control
// refuses dates it cannot show (before 14 September 1752), which is passed on as the error
// the year logic expects.
class CalendarAdapter final : public CalendarPort {
public:
    explicit CalendarAdapter(HWND calendar) : calendar_(calendar) {}

    void setDate(runtime::TDate date) override;

private:
    HWND calendar_;
};

} // namespace obrin::win32
