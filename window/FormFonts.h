#pragma once

#include <QFont>

namespace obrin {

// The window's Japanese proportional face. Linux desktops do not have it, so it is mapped to
// metric-compatible faces that Debian packages: IPAPGothic first, then Noto Sans CJK JP.
// Call before any widget is built; calling again does nothing more.
void installFontSubstitutes();

// The design face at a character height in pixels, plain style.
QFont designFont(int pixelHeight);

} // namespace obrin
