#pragma once

#include "year/KeyCodes.h"

#include <windows.h>

#include <bitset>
#include <functional>

namespace obrin::win32 {

// Watches the year box's keys for the key-release handler: every release goes to the handler
// with its virtual-key code and modifiers, and a release the handler used (cleared to 0) goes
// no further. The presses of the four step keys are held back from the box, and so is the
// character a press of U or D would type, so those letters step the year instead of being
// typed into it. Windows sends a held key's repeats as presses only, so it steps once, when
// it is let go.
//
// A key is the box's only when its press reached the box. An IME takes the presses it
// composes text with (they arrive as VK_PROCESSKEY) and passes their releases on: such a
// release, and any step key while a composition is under way, is left to the IME and never
// reaches the handler.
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
    // The virtual keys whose press the box received and that are not let go yet.
    std::bitset<256> pressed_;
    // Between WM_IME_STARTCOMPOSITION and WM_IME_ENDCOMPOSITION.
    bool composing_ = false;
};

} // namespace obrin::win32
