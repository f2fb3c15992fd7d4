#include "StepKeyFilter.h"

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

StepKeyFilter::StepKeyFilter(HWND edit, KeyUpHandler onKeyUp)
    : edit_(edit), onKeyUp_(std::move(onKeyUp)) {
    SetWindowSubclass(edit_, subclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

StepKeyFilter::~StepKeyFilter() {
    RemoveWindowSubclass(edit_, subclassProc, kSubclassId);
}

LRESULT CALLBACK StepKeyFilter::subclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR /*id*/, DWORD_PTR self) {
    auto &keys = *reinterpret_cast<StepKeyFilter *>(self);
    const auto key = static_cast<VirtualKey>(wParam);
    switch (message) {
    case WM_IME_STARTCOMPOSITION:
        keys.rule_.compositionStarted();
        break;
    case WM_IME_ENDCOMPOSITION:
        keys.rule_.compositionEnded();
        break;
    case WM_KILLFOCUS:
        // Leaving the box ends any composition in it.
        keys.rule_.compositionEnded();
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // A press the IME took never reached the box.
        if (key == VK_PROCESSKEY) {
            break;
        }
        if (keys.rule_.press(key, key) == StepKeyRule::Press::HeldBack) {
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
        const auto keyUp = keys.rule_.release(key, StepKeyRule::Repeat::None, heldModifiers());
        if (!keyUp) {
            break;
        }
        VirtualKey code = keyUp->key;
        keys.onKeyUp_(code, keyUp->shift);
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
