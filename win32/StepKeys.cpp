#include "StepKeys.h"

#include <commctrl.h>

namespace obrin::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

ShiftState heldModifiers() {
    ShiftState state = ShiftState::None;
    if (GetKeyState(VK_SHIFT) < 0) {
        state = state | ShiftState::Shift;
    }
    if (GetKeyState(VK_MENU) < 0) {
        state = state | ShiftState::Alt;
    }
    if (GetKeyState(VK_CONTROL) < 0) {
        state = state | ShiftState::Ctrl;
    }
    return state;
}

// The message loop translated the press into a character before it reached us; take that
// character out of the queue so it is neither typed nor, with Alt, looked up as a menu key.
void dropTypedCharacter(HWND edit, UINT charMessage) {
    MSG typed;
    PeekMessageW(&typed, edit, charMessage, charMessage, PM_REMOVE | PM_NOYIELD);
}

} // namespace

StepKeys::StepKeys(HWND edit, KeyUpHandler onKeyUp) : edit_(edit), onKeyUp_(std::move(onKeyUp)) {
    SetWindowSubclass(edit_, subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

StepKeys::~StepKeys() {
    RemoveWindowSubclass(edit_, subclassProc, kSubclassId);
}

LRESULT CALLBACK StepKeys::subclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR /*id*/, DWORD_PTR self) {
    auto &keys = *reinterpret_cast<StepKeys *>(self);
    switch (message) {
    case WM_KEYDOWN:
        if (isYearStepKey(static_cast<VirtualKey>(wParam))) {
            dropTypedCharacter(edit, WM_CHAR);
            return 0;
        }
        break;
    case WM_SYSKEYDOWN:
        // With Alt held the press must still reach the default handling: without it, letting
        // Alt go looks like Alt pressed alone, which opens the window's system menu.
        if (isYearStepKey(static_cast<VirtualKey>(wParam))) {
            dropTypedCharacter(edit, WM_SYSCHAR);
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        auto key = static_cast<VirtualKey>(wParam);
        keys.onKeyUp_(key, heldModifiers());
        if (key == 0) {
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace obrin::win32
