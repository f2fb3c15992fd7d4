#pragma once

#include "design/DesignTable.h"

#include <windows.h>

namespace obrin::win32 {

// The design is drawn at 96 dpi; a per-monitor aware window scales it to its screen's dpi.
inline constexpr UINT kDesignDpi = 96;

class Scaling {
public:
    explicit Scaling(UINT dpi) : dpi_(dpi) {}
    UINT dpi() const { return dpi_; }
    int operator()(int designPixels) const {
        return MulDiv(designPixels, static_cast<int>(dpi_), kDesignDpi);
    }
    design::Rect operator()(design::Rect r) const {
        return {(*this)(r.left), (*this)(r.top), (*this)(r.width), (*this)(r.height)};
    }
    design::Size operator()(design::Size s) const { return {(*this)(s.width), (*this)(s.height)}; }

private:
    UINT dpi_;
};

} // namespace obrin::win32
