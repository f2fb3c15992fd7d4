/*
 * Maps the design's colour kinds to the desktop's system colours, which are read at call time, so
 * they follow the user's current settings.
 */
#include "DesignColours.h"

namespace obrin::win32 {

int sysColorIndex(design::Colour::Kind desktopColour) {
    using Kind = design::Colour::Kind;
    switch (desktopColour) {
    case Kind::Window:
        return COLOR_WINDOW;
    case Kind::WindowText:
        return COLOR_WINDOWTEXT;
    case Kind::ButtonFace:
        return COLOR_BTNFACE;
    case Kind::Highlight:
        return COLOR_HIGHLIGHT;
    case Kind::HighlightText:
        return COLOR_HIGHLIGHTTEXT;
    case Kind::GrayText:
        return COLOR_GRAYTEXT;
    case Kind::Rgb:
        break;
    }
    // Rgb and any value outside the enumeration end here.
    return -1;
}

COLORREF toColorRef(design::Colour colour) {
    // A desktop kind is read live through its index; Rgb is packed from its own channels.
    return colour.kind == design::Colour::Kind::Rgb ? RGB(colour.red, colour.green, colour.blue)
                                                    : GetSysColor(sysColorIndex(colour.kind));
}

} // namespace obrin::win32
