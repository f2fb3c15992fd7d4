/*
 * Reads and writes the year box's text with the wide-character window calls, converting to and
 * from UTF-8 at the edge; setText compares with the current text before writing.
 */
#include "YearBoxAdapter.h"

#include "Utf16.h"

namespace obrin::win32 {

std::wstring YearBoxAdapter::wideText() const {
    // One slot more than the length for the null GetWindowTextW writes, then cut to the count it
    // copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit_)) + 1, L'\0');
    const int copied = GetWindowTextW(edit_, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::string YearBoxAdapter::text() const {
    return toUtf8(wideText());
}

void YearBoxAdapter::setText(const std::string &text) {
    const std::wstring value = toUtf16(text);
    if (value != wideText()) {
        SetWindowTextW(edit_, value.c_str());
    }
}

} // namespace obrin::win32
