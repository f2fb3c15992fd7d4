#include "CalendarWheel.h"

#include "design/DesignTable.h"
#include "runtime/DateTime.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace obrin::win32 {

namespace {

// Moves the selection, and with it the page, by `months`, to the same day or the month's last,
// as a click on an arrow moves it.
void scrollByMonths(HWND calendar, int months) {
    SYSTEMTIME day{};
    if (SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&day)) == 0) {
        return;
    }
    const int index = day.wYear * 12 + (day.wMonth - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    if (year < 1 || year > 9999) {
        return;
    }
    SYSTEMTIME target{};
    target.wYear = static_cast<WORD>(year);
    target.wMonth = static_cast<WORD>(month);
    target.wDay = std::min<WORD>(day.wDay, runtime::DaysInMonth(target.wYear, target.wMonth));
    // A date the control cannot show is refused, and the page stays.
    SendMessageW(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&target));
}

} // namespace

bool CalendarWheel::onWheel(const std::array<HWND, 12> &calendars, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const auto over = std::find_if(calendars.begin(), calendars.end(), [at](HWND calendar) {
        RECT place{};
        return calendar && GetWindowRect(calendar, &place) && PtInRect(&place, at);
    });
    if (over == calendars.end()) {
        return false;
    }
    if (*over != turning_) {
        turning_ = *over;
        remainder_ = 0;
    }
    remainder_ += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = remainder_ / WHEEL_DELTA;
    remainder_ -= notches * WHEEL_DELTA;
    if (notches != 0) {
        scrollByMonths(*over, -notches * design::kCalendarSettings.scrollMonths);
    }
    return true;
}

} // namespace obrin::win32
