#pragma once

#include <string>
#include <vector>

namespace obrin::win32 {

// The user's Windows display languages, in the user's order, as language tags ("ja-JP",
// "en-US"): GetUserPreferredUILanguages. Empty when Windows gives none.
std::vector<std::string> userUiLanguages();

} // namespace obrin::win32
