#pragma once

#include "year/KeyCodes.h"
#include "year/StepKeyRule.h"

#include <windows.h>

#include <functional>

namespace obrin::win32 {

// The year box's key messages, as Windows sends them to the EDIT control, told to the step-key
// rule (year/StepKeyRule): the releases the rule hands over go to the key-up handler with their
// virtual-key code and modifiers, and a release the handler used (cleared to 0) goes no
// further; the presses the rule holds back never reach the box, nor does the character such a
// press would type. Windows sends a held key's repeats as presses only. A press an IME took
// comes as VK_PROCESSKEY, which is no press of the box's; its composition runs from
// WM_IME_STARTCOMPOSITION to WM_IME_ENDCOMPOSITION.
class StepKeyFilter {
public:
    using KeyUpHandler = std::function<void(VirtualKey &key, ShiftState shift)>;

    // Watches `edit` until this object is destroyed.
    StepKeyFilter(HWND edit, KeyUpHandler onKeyUp);
    ~StepKeyFilter();
    StepKeyFilter(const StepKeyFilter &) = delete;
    StepKeyFilter &operator=(const StepKeyFilter &) = delete;

private:
    static LRESULT CALLBACK subclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);

    HWND edit_;
    KeyUpHandler onKeyUp_;
    StepKeyRule rule_;
};

} // namespace obrin::win32
