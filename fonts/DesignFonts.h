#pragma once

#include "design/DesignTable.h"

#include <QFont>

namespace obrin {

// The window's Japanese proportional face. Linux desktops do not have it, so it is mapped to
// faces that Debian packages. Monapo first: it was made with that face's metrics (digits half
// an em wide), so texts laid out for it fit, four-digit years in their box included. Then
// IPAPGothic (digits 0.63 em: the widest years then overflow their box) and Noto Sans CJK JP.
// Call before any widget is built; calling again does nothing more.
void installFontSubstitutes();

// A font of the design: its face at its character height in pixels, plain style, and nothing of
// it left to the application font.
QFont designFont(const design::Font &font);

} // namespace obrin
