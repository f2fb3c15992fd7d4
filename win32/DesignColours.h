#pragma once

#include "design/DesignTable.h"

#include <windows.h>

namespace obrin::win32 {

// The GetSysColor index of a desktop colour of the design; -1 for an RGB colour.
int sysColorIndex(design::Colour::Kind desktopColour);

// A design colour as Windows packs it; the desktop's colours as the user has set them.
COLORREF toColorRef(design::Colour colour);

} // namespace obrin::win32
