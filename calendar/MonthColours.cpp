/*
 * Turns the design's colours into the QColors a month is painted in: an RGB colour passes through
 * as it is, while each desktop colour kind maps to a QPalette role and is read from the palette
 * given.
 */
#include "MonthColours.h"

#include "MonthCalendar.h"

namespace obrin {

QPalette::ColorRole paletteRole(design::Colour colour) {
    using Kind = design::Colour::Kind;
    switch (colour.kind) {
    case Kind::Window:
        return QPalette::Base;
    case Kind::WindowText:
        return QPalette::Text;
    case Kind::ButtonFace:
        return QPalette::Button;
    case Kind::Highlight:
        return QPalette::Highlight;
    case Kind::HighlightText:
        return QPalette::HighlightedText;
    case Kind::GrayText:
        return QPalette::PlaceholderText;
    case Kind::Rgb:
        break;
    }
    // An RGB colour has no role, so it falls through to NoRole; paletteColour tests for Rgb first
    // and never asks.
    return QPalette::NoRole;
}

QColor paletteColour(design::Colour colour, const QPalette &palette) {
    return colour.kind == design::Colour::Kind::Rgb ? QColor(colour.red, colour.green, colour.blue)
                                                    : palette.color(paletteRole(colour));
}

MonthColours paletteColours(const design::CalendarColours &colours, const QPalette &palette) {
    return colours.map([&palette](design::Colour c) { return paletteColour(c, palette); });
}

} // namespace obrin
