#pragma once

#include "design/DesignTable.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <string_view>

class QWidget;

// The window's design (design/DesignTable.h) in Qt's types, at 96 dpi in device-independent
// pixels: Qt's high-DPI scaling turns every place, size and font height here into the
// screen's own.
namespace obrin::design {

constexpr QPoint toQPoint(Point p) {
    return {p.x, p.y};
}
constexpr QSize toQSize(Size s) {
    return {s.width, s.height};
}
constexpr QRect toQRect(Rect r) {
    return {r.left, r.top, r.width, r.height};
}

// An invalid QColor for a desktop colour, so that the widget follows its palette there.
inline QColor toQColor(Colour colour) {
    return colour.kind == Colour::Kind::Rgb ? QColor(colour.red, colour.green, colour.blue)
                                            : QColor();
}

// Outer place of the window (its frame's top-left corner on the screen).
inline constexpr QPoint kWindowPosition = toQPoint(kFormPlace);

// The client area the design was drawn for; the window opens at this client size.
inline constexpr QSize kClientSize = toQSize(kFormClientSize);

// Character heights in pixels.
inline constexpr int kWindowFontPixels = kWindowFont.pixels();
inline constexpr int kTopRowFontPixels = kTopRowFont.pixels();

struct ComponentPlace {
    std::string_view name; // the component's objectName
    QRect rect;            // relative to its parent's client area
};

// Every component's place, in the order the window creates them. Cal1..Cal12 are children
// of Panel1; the others of the window.
inline constexpr std::array<ComponentPlace, kComponents.size()> kComponentPlaces = [] {
    std::array<ComponentPlace, kComponents.size()> places{};
    for (std::size_t i = 0; i < kComponents.size(); ++i) {
        places[i] = {kComponents[i].name, toQRect(kComponents[i].place)};
    }
    return places;
}();

// The designed place of one component; an empty rect for an unknown name.
QRect designedPlace(std::string_view name);

// Puts every component found among `form`'s descendants, by objectName, at its designed place.
void applyDesignedPlaces(QWidget &form);

// Panel1's place in a client area of that size (it is anchored left, right and bottom).
QRect anchoredPanelPlace(QSize clientSize);

} // namespace obrin::design
