#pragma once

#include <QFont>

namespace obrin {

// The window's Japanese proportional face. Linux desktops do not have it, so it is mapped to
// faces that Debian packages. Monapo first: it was made with that face's metrics (digits half
// an em wide), so texts laid out for it fit, four-digit years in their box included. Then
// IPAPGothic (digits 0.63 em: the widest years then overflow their box) and Noto Sans CJK JP.
// Call before any widget is built; calling again does nothing more.
void installFontSubstitutes();

// The design face at a character height in pixels, plain style.
QFont designFont(int pixelHeight);

} // namespace obrin
