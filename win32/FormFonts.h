#pragma once

#include "design/DesignTable.h"

#include <windows.h>

namespace obrin::win32 {

// The window's two fonts (the window's own and the top row's) at one dpi. Owns them: they are
// deleted with this object, so it must outlive the controls that draw with them.
class FormFonts {
public:
    explicit FormFonts(UINT dpi);
    ~FormFonts();
    FormFonts(const FormFonts &) = delete;
    FormFonts &operator=(const FormFonts &) = delete;

    HFONT window() const { return window_; }
    HFONT topRow() const { return topRow_; }
    // The font a component of the design draws with.
    HFONT of(const design::Component &component) const;

private:
    HFONT window_;
    HFONT topRow_;
};

// A plain face of the design at a dpi, with the design's character set.
HFONT createDesignFont(const design::Font &font, UINT dpi);

} // namespace obrin::win32
