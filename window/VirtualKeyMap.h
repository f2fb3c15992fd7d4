#pragma once

#include "year/KeyCodes.h"

#include <Qt>

class QKeyEvent;

namespace obrin {

// The virtual-key code the year logic knows a Qt key by; 0 for keys it has no code for.
VirtualKey toVirtualKey(int qtKey);

// The virtual-key code of a pressed or released key, as Windows gives it: a key is known by the
// letter the keyboard layout puts on it (Dvorak's U is U, at the place of QWERTY's F), but
// where that letter is of another script than Latin (Russian, Greek, Hebrew, Arabic, Thai…)
// the keys at the places of U and D are U and D, so that they step the year on every layout.
VirtualKey toVirtualKey(const QKeyEvent &event);

// The modifiers held, as the year logic's shift state.
ShiftState toShiftState(Qt::KeyboardModifiers modifiers);

} // namespace obrin
