#include "CalendarAdapter.h"

#include "runtime/Exceptions.h"

#include <commctrl.h>

namespace obrin::win32 {

void CalendarAdapter::setDate(runtime::TDate date) {
    SYSTEMTIME day{};
    runtime::DecodeDate(date, day.wYear, day.wMonth, day.wDay);
    // Selecting a day also brings its month into view.
    if (SendMessageW(calendar_, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&day)) == 0) {
        throw runtime::ECommonCalendarError();
    }
}

} // namespace obrin::win32
