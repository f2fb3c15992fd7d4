#pragma once

#include "year/KeyCodes.h"

#include <windows.h>

#include <functional>

namespace obrin::win32 {

// Watches the year box's keys for the key-release handler: every release goes to the handler
// with its virtual-key code and modifiers, and a release the handler used (cleared to 0) goes
// no further. The presses of the four step keys are held back from the box, and so is the
// character a press of U or D would type, so those letters step the year instead of being
// typed into it. Windows sends a held key's repeats as presses only, so it steps once, when
// it is let go.
class StepKeys {
public:
    using KeyUpHandler = std::function<void(VirtualKey &key, ShiftState shift)>;

    // Watches `edit` until this object is destroyed.
    StepKeys(HWND edit, KeyUpHandler onKeyUp);
    ~StepKeys();
    StepKeys(const StepKeys &) = delete;
    StepKeys &operator=(const StepKeys &) = delete;

private:
    static LRESULT CALLBACK subclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);

    HWND edit_;
    KeyUpHandler onKeyUp_;
};

} // namespace obrin::win32
