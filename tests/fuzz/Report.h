#pragma once

// How the fuzz targets report a broken rule: a readable account on stderr, then abort, which
// libFuzzer records as a crash together with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace obrin::fuzz {

// Texts may hold NUL bytes, invalid UTF-8 and thousands of characters; escape the bytes and
// shorten the text so that a report stays readable.
inline std::string printable(std::string_view text) {
    constexpr std::size_t kShown = 200;
    std::string out;
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    if (text.size() > kShown) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

[[noreturn]] inline void fail(const std::string &what) {
    std::fprintf(stderr, "\nRULE BROKEN: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace obrin::fuzz
