/*
 * Bridges the design's panel placement into Qt's size and rectangle types.
 */
#include "FormDesign.h"

namespace obrin::design {

QRect anchoredPanelPlace(QSize clientSize) {
    return toQRect(anchoredPanelPlace(Size{clientSize.width(), clientSize.height()}));
}

} // namespace obrin::design
