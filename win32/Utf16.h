#pragma once

#include <string>
#include <string_view>

namespace obrin::win32 {

// Windows speaks UTF-16; the year logic and the design speak UTF-8. Text that is not valid in
// one comes out with U+FFFD in the other rather than being cut.
std::wstring toUtf16(std::string_view text);
std::string toUtf8(std::wstring_view text);

} // namespace obrin::win32
