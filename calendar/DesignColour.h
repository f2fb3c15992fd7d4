#pragma once

#include "design/DesignTable.h"

#include <QColor>
#include <QPalette>

// The design's colours (design/DesignTable.h) in Qt's terms: a desktop colour becomes the
// palette role that follows the user's colour scheme as the Windows system colour does.
namespace obrin::design {

// The palette role that follows a desktop colour of the design; NoRole for an RGB one.
constexpr QPalette::ColorRole toColorRole(Colour::Kind desktopColour) {
    switch (desktopColour) {
    case Colour::Kind::Window:
        return QPalette::Base;
    case Colour::Kind::WindowText:
        return QPalette::Text;
    case Colour::Kind::ButtonFace:
        return QPalette::Button;
    case Colour::Kind::Highlight:
        return QPalette::Highlight;
    case Colour::Kind::HighlightText:
        return QPalette::HighlightedText;
    case Colour::Kind::GrayText:
        return QPalette::PlaceholderText;
    case Colour::Kind::Rgb:
        break;
    }
    return QPalette::NoRole;
}

// An RGB colour as it is; a desktop colour as `palette` has it now.
inline QColor toQColor(Colour colour, const QPalette &palette) {
    return colour.kind == Colour::Kind::Rgb ? QColor(colour.red, colour.green, colour.blue)
                                            : palette.color(toColorRole(colour.kind));
}

} // namespace obrin::design
