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
    const auto key = static_cast<VirtualKey>(wParam);
    switch (message) {
    case WM_IME_STARTCOMPOSITION:
        keys.composing_ = true;
        break;
    case WM_IME_ENDCOMPOSITION:
        keys.composing_ = false;
        break;
    case WM_KILLFOCUS:
        // Leaving the box ends any composition in it.
        keys.composing_ = false;
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // A press the IME took comes as VK_PROCESSKEY, and one it let through in the middle of
        // its text belongs to the box's own editing: neither makes its release a step.
        if (key == VK_PROCESSKEY || keys.composing_ || key >= keys.pressed_.size()) {
            break;
        }
        keys.pressed_.set(key);
        if (isYearStepKey(key)) {
            if (message == WM_KEYDOWN) {
                dropTypedCharacter(edit, WM_CHAR);
                return 0;
            }
            // With Alt held the press must still reach the default handling: without it,
            // letting Alt go looks like Alt pressed alone, which opens the window's system menu.
            dropTypedCharacter(edit, WM_SYSCHAR);
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        if (key >= keys.pressed_.size() || !keys.pressed_.test(key)) {
            break;
        }
        keys.pressed_.reset(key);
        if (keys.composing_) {
            break;
        }
        auto code = key;
        keys.onKeyUp_(code, heldModifiers());
        if (code == 0) {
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
