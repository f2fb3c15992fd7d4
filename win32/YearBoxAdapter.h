#pragma once

#include "year/YearBoxPort.h"

#include <windows.h>

namespace obrin::win32 {

// Lets the year logic read and write an EDIT control. The control reports EN_CHANGE to its
// parent from inside SetWindowTextW, so a write returns only after the change handler; it
// does so for an equal text as well, which is why an equal text is not written.
class YearBoxAdapter final : public YearBoxPort {
public:
    explicit YearBoxAdapter(HWND edit) : edit_(edit) {}

    std::string text() const override;
    void setText(const std::string &text) override;

private:
    std::wstring wideText() const;

    HWND edit_;
};

} // namespace obrin::win32
