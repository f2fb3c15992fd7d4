#pragma once

#include <QFont>

namespace obrin {

// The window's Japanese proportional face. Linux desktops do not have it, so it is mapped to
// faces that Debian packages. Monapo first: it was made with that face's metrics (digits half
// an em wide), so texts laid out for it fit, four-digit years in their box included. Then
// IPAPGothic and Noto Sans CJK JP, whose wider digits (0.63 em) leave the year box too narrow.
// Call before any widget is built; calling again does nothing more.
void installFontSubstitutes();

// The design face at a character height in pixels, plain style.
QFont designFont(int pixelHeight);

} // namespace obrin
