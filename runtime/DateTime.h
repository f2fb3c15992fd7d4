#pragma once

#include <cstdint>

namespace obrin::runtime {

// Days counted from 30 December 1899; the fraction is the time of day.
using TDate = double;

// Today from the local clock, with no time of day.
TDate Date();

// The Gregorian year, month and day of `date`'s whole part. A value outside 1 January 1 to
// 31 December 9999 gives all three as 0.
void DecodeDate(TDate date, std::uint16_t &year, std::uint16_t &month, std::uint16_t &day);

// The date of a day that exists in the Gregorian calendar between years 1 and 9999;
// anything else throws EConvertError "日付に変換できない値が渡されました".
TDate EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// Whole-day arithmetic that the routines above share, exposed for callers that hold a
// year, month and day rather than a TDate.
bool IsLeapYear(std::uint16_t year);
std::uint16_t DaysInMonth(std::uint16_t year, std::uint16_t month);

} // namespace obrin::runtime
