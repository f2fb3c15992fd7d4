#pragma once

#include "AccessibleTexts.h"

#include <windows.h>

struct IAccPropServices;

namespace obrin::win32 {

// What a screen reader says of the year box and the buttons besides what they show: the box's
// name and each button's description, given to the system's own accessible objects of these
// controls (oleacc's, which UI Automation clients read too) through Active Accessibility's
// direct annotation. The controls themselves are left as they are: their look, their text, the
// buttons' names ("-" and "+", as on Linux).
//
// The annotations last as long as this object, which clears them when it goes: it is to go when
// the window receives WM_DESTROY, while the controls still exist. Where annotations cannot be
// made (no oleacc), the controls keep the system's names and nothing else changes.
class AccessibleNames {
public:
    AccessibleNames(HWND yearBox, HWND back, HWND on, const AccessibleTexts &texts);
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;

private:
    HWND yearBox_;
    HWND back_;
    HWND on_;
    IAccPropServices *services_ = nullptr;
    // Whether this object joined the thread to a COM apartment, which it leaves when it goes.
    bool inApartment_ = false;
};

} // namespace obrin::win32
