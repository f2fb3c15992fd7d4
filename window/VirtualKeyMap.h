#pragma once

#include "year/KeyCodes.h"

#include <Qt>

class QKeyEvent;

namespace obrin {

// The virtual-key code the year logic knows a Qt key by; 0 for keys it has no code for.
VirtualKey toVirtualKey(int qtKey);

// The modifiers held, as the year logic's shift state.
ShiftState toShiftState(Qt::KeyboardModifiers modifiers);

} // namespace obrin
