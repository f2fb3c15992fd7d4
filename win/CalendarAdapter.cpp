#include "CalendarAdapter.h"

#include "rtl/Exceptions.h"

#include <commctrl.h>

namespace obrin::win {

void CalendarAdapter::setDate(rtl::TDate date) {
    SYSTEMTIME day{};
    rtl::DecodeDate(date, day.wYear, day.wMonth, day.wDay);
    // Selecting a day also brings its month into view.
    if (SendMessageW(calendar_, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&day)) == 0) {
        throw rtl::ECommonCalendarError();
    }
}

} // namespace obrin::win
