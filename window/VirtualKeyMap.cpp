#include "VirtualKeyMap.h"

#include <array>
#include <utility>

namespace obrin {

VirtualKey toVirtualKey(int qtKey) {
    // Letters and digits share their codes with Qt's.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return static_cast<VirtualKey>(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return static_cast<VirtualKey>(112 + (qtKey - Qt::Key_F1));
    }
    static constexpr std::array<std::pair<int, VirtualKey>, 19> kNamed{{
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},  {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},    {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},      {Qt::Key_Home, 36},   {Qt::Key_Left, 37},
        {Qt::Key_Up, vk::Up},   {Qt::Key_Right, 39},  {Qt::Key_Down, vk::Down},
        {Qt::Key_Delete, 46},
    }};
    for (const auto &[key, code] : kNamed) {
        if (key == qtKey) {
            return code;
        }
    }
    return 0;
}

ShiftState toShiftState(Qt::KeyboardModifiers modifiers) {
    ShiftState state = ShiftState::None;
    if (modifiers & Qt::ShiftModifier) {
        state = state | ShiftState::Shift;
    }
    if (modifiers & Qt::AltModifier) {
        state = state | ShiftState::Alt;
    }
    if (modifiers & Qt::ControlModifier) {
        state = state | ShiftState::Ctrl;
    }
    return state;
}

} // namespace obrin
