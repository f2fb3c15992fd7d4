#include "UserLanguages.h"

#include "Utf16.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

namespace obrin::win32 {

std::vector<std::string> userUiLanguages() {
    // First the size, then the list: a buffer of names, each ended by a null, the list by a
    // second one.
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::wstring buffer(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size)) {
        return {};
    }
    std::vector<std::string> languages;
    std::wstring_view rest(buffer.data(), size);
    while (!rest.empty() && rest.front() != L'\0') {
        const std::wstring_view name = rest.substr(0, rest.find(L'\0'));
        languages.push_back(toUtf8(name));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    }
    return languages;
}

} // namespace obrin::win32
