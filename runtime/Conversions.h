#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace obrin::runtime {

// Decimal text of a number: no leading zeros, no grouping, "-" before a negative number.
std::string IntToStr(std::int32_t value);

// Reads a whole number: leading spaces, at most one sign, then either decimal digits or "$"
// followed by hexadecimal digits, and nothing after. The value, sign applied, must fit in
// 32 bits signed. Anything else throws EConvertError "'<text>' は整数ではありません".
std::int32_t StrToInt(std::string_view text);

// StrToInt, or `fallback` where StrToInt would throw. Never throws.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) noexcept;

} // namespace obrin::runtime
