#include "Conversions.h"

#include "Exceptions.h"

#include <optional>

namespace obrin::runtime {

namespace {

int digitValue(char c, unsigned base) {
    int v = -1;
    if (c >= '0' && c <= '9') {
        v = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
    }
    return v;
}

std::optional<std::int32_t> parse(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // The magnitude may reach 2^31 only for a negative number; stop as soon as it passes
    // that, so that an arbitrarily long text of digits cannot overflow.
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * base + static_cast<unsigned>(d);
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    if (negative) {
        // -2^31 has no positive twin: negate in unsigned arithmetic, then reinterpret.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(0u - magnitude));
    }
    return static_cast<std::int32_t>(magnitude);
}

} // namespace

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}

std::int32_t StrToInt(std::string_view text) {
    if (const auto value = parse(text)) {
        return *value;
    }
    throw EConvertError("'" + std::string(text) + "' は整数ではありません");
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) noexcept {
    return parse(text).value_or(fallback);
}

} // namespace obrin::runtime
