#pragma once

// A second, deliberately different reading of the number rules, for differential fuzzing: it
// checks the shape of the text first and decides "fits in 32 bits" by comparing digit strings
// with the limits, so an arithmetic slip in the product cannot be mirrored here.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace obrin::fuzz {

inline bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool isHexDigit(char c) {
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

inline int hexValue(char c) {
    if (isDecimalDigit(c)) {
        return c - '0';
    }
    return (c | 0x20) - 'a' + 10;
}

// The number a text stands for, or nothing when the text is no whole number.
inline std::optional<std::int32_t> referenceStrToInt(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(start);

    bool negative = false;
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const bool hex = !rest.empty() && rest.front() == '$';
    if (hex) {
        rest.remove_prefix(1);
    }
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), hex ? isHexDigit : isDecimalDigit)) {
        return std::nullopt;
    }

    // Compare magnitudes as canonical digit strings: no leading zeros, upper case. Equal
    // lengths then order like numbers, since '0'-'9' sort before 'A'-'F'.
    std::string digits(rest.substr(std::min(rest.find_first_not_of('0'), rest.size())));
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 0x20) : c; });
    const std::string_view limit =
        hex ? (negative ? "80000000" : "7FFFFFFF") : (negative ? "2147483648" : "2147483647");
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit)) {
        return std::nullopt;
    }

    std::int64_t magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * (hex ? 16 : 10) + hexValue(c);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Decimal text: no leading zeros, no grouping, "-" before a negative number.
inline std::string referenceIntToStr(std::int32_t value) {
    std::int64_t rest = value;
    const bool negative = rest < 0;
    if (negative) {
        rest = -rest;
    }
    std::string reversed;
    do {
        reversed.push_back(static_cast<char>('0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    if (negative) {
        reversed.push_back('-');
    }
    return {reversed.rbegin(), reversed.rend()};
}

// The message of the error for a text that is no whole number, the text byte for byte.
inline std::string referenceNoNumberMessage(std::string_view text) {
    return "'" + std::string(text) + "' は整数ではありません";
}

} // namespace obrin::fuzz
