/*
 * Creates the design's fonts scaled to a dpi and keeps the two the window uses, deleting both with
 * the owning object.
 */
#include "FormFonts.h"

#include "Scaling.h"
#include "Utf16.h"

namespace obrin::win32 {

HFONT createDesignFont(const design::Font &font, UINT dpi) {
    const std::wstring face = toUtf16(font.family);
    // The design height is scaled by MulDiv, which rounds: 13 design pixels at 144 dpi give 19.5,
    // so 20.
    return CreateFontW(Scaling(dpi)(font.height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       font.charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

FormFonts::FormFonts(UINT dpi)
    : window_(createDesignFont(design::kWindowFont, dpi)),
      topRow_(createDesignFont(design::kTopRowFont, dpi)) {}

FormFonts::~FormFonts() {
    DeleteObject(window_);
    DeleteObject(topRow_);
}

HFONT FormFonts::of(const design::Component &component) const {
    // The match is by address, so only components pointing at kTopRowFont get the top row's font.
    return component.font == &design::kTopRowFont ? topRow_ : window_;
}

} // namespace obrin::win32
