#pragma once

#include "design/DesignTable.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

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

// A name or text of the design, which is written in UTF-8.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Outer place of the window (its frame's top-left corner on the screen).
inline constexpr QPoint kWindowPosition = toQPoint(kFormPlace);

// The client area the design was drawn for; the window opens at this client size.
inline constexpr QSize kClientSize = toQSize(kFormClientSize);

// Panel1's place in a client area of that size (it is anchored left, right and bottom).
QRect anchoredPanelPlace(QSize clientSize);

} // namespace obrin::design
