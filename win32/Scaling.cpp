/*
 * Converts a design colour to a COLORREF, reading the window, window-text and button-face colours
 * from the desktop.
 */
#include "Scaling.h"

namespace obrin::win32 {

COLORREF toColorRef(design::Colour colour) {
    using Kind = design::Colour::Kind;
    switch (colour.kind) {
    case Kind::Window:
        return GetSysColor(COLOR_WINDOW);
    case Kind::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case Kind::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case Kind::Rgb:
        break;
    }
    // Rgb, and any kind not listed above, is packed from the colour's own channels.
    return RGB(colour.red, colour.green, colour.blue);
}

} // namespace obrin::win32
