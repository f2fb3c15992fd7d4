#include "VirtualKeyMap.h"

#include <QChar>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace obrin {

namespace {

// The places of U and D on a PC keyboard (XKB's <AD07> and <AC03>) as their XKB key codes: the
// native scan code Qt gives on X11 and on Wayland, the kernel's key code plus 8, whatever the
// layout.
constexpr quint32 kPlaceOfU = 30;
constexpr quint32 kPlaceOfD = 40;

// The script of the character Qt's code of a key stands for: Qt's code of a letter is the
// letter itself (upper case where the script has cases), and its named keys lie above Unicode.
QChar::Script scriptOf(int qtKey) {
    if (qtKey <= 0 || qtKey > 0x10ffff) {
        return QChar::Script_Unknown;
    }
    return QChar::script(char32_t(qtKey));
}

// Whether the key is one of a layout whose letter there is not Latin: it gives a character of
// another script, or, with Shift, anything but a Latin letter (Arabic layouts put signs on the
// Shift level of the keys at U and D). Digits and signs alone are no sign of it: a Latin layout
// may put them on the letter keys in a layer of its own.
bool isOfNonLatinLayout(const QKeyEvent &event) {
    const QChar::Script script = scriptOf(event.key());
    if (script == QChar::Script_Latin) {
        return false;
    }
    if (event.modifiers().testFlag(Qt::ShiftModifier)) {
        return true;
    }
    return script != QChar::Script_Unknown && script != QChar::Script_Inherited &&
           script != QChar::Script_Common;
}

} // namespace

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

VirtualKey toVirtualKey(const QKeyEvent &event) {
    const quint32 place = event.nativeScanCode();
    if ((place == kPlaceOfU || place == kPlaceOfD) && isOfNonLatinLayout(event)) {
        return place == kPlaceOfU ? vk::U : vk::D;
    }
    // Any other key by what it gives. With Ctrl held Qt gives the Latin letter of a key of a
    // non-Latin layout when another layout of the user's has one (for shortcuts): the letter.
    return toVirtualKey(event.key());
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
