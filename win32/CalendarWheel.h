#pragma once

#include <windows.h>

#include <array>

namespace obrin::win32 {

// The mouse wheel over a month calendar scrolls it as its arrows do, a notch for a click, away
// from the user to the months before: the same as the Qt window's calendars. The system's
// control, as Wine has it, does nothing with the wheel, and Windows routes the wheel to the
// window under the pointer or to the one with the keys depending on its version and settings;
// the window handles what reaches it either way (a control passes the wheel it does not use to
// its parent), so every calendar scrolls alike.
class CalendarWheel {
public:
    // For a WM_MOUSEWHEEL the window received: scrolls the calendar under the pointer, if any.
    // True when the wheel was over one of `calendars`.
    bool onWheel(const std::array<HWND, 12> &calendars, WPARAM wParam, LPARAM lParam);

private:
    // A touchpad sends parts of a notch: they add up, for the calendar they were turned over.
    HWND turning_ = nullptr;
    int remainder_ = 0;
};

} // namespace obrin::win32
