/*
 * Converts between day counts from 30 December 1899 and Gregorian dates, all resting on
 * daysBeforeYear. EncodeDate sums the whole years and then the earlier months, DecodeDate guesses
 * the year and then corrects it, and Date encodes today's local date with no fraction.
 */
#include "DateTime.h"

#include "Exceptions.h"

#include <cmath>
#include <ctime>

namespace obrin::runtime {

namespace {

// Days from 1 January 1 (proleptic Gregorian) to 30 December 1899.
constexpr std::int64_t kEpochOffset = 693594;
constexpr std::int64_t kFirstDay = 1 - kEpochOffset;      // 0001-01-01
// These are serials -693593 and 2958465, the bounds DecodeDate accepts, matching EncodeDate's
// years 1 to 9999.
constexpr std::int64_t kLastDay = 3652059 - kEpochOffset; // 9999-12-31

std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t y = year - 1;
    // Adds the leap days before `year` by the Gregorian rule; for 1900, y = 1899 gives 693135 +
    // 474 - 18 + 4 = 693595.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

} // namespace

bool IsLeapYear(std::uint16_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::uint16_t DaysInMonth(std::uint16_t year, std::uint16_t month) {
    static constexpr std::uint16_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

TDate EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    // A month outside 1 to 12 makes DaysInMonth return 0, so the day test rejects it too.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) {
        throw EConvertError("日付に変換できない値が渡されました");
    }
    std::int64_t days = daysBeforeYear(year);
    for (std::uint16_t m = 1; m < month; ++m) {
        days += DaysInMonth(year, m);
    }
    days += day; // 1 January 1 is day 1
    // For 1 January 1900: 693595 + 1 - 693594 = 2.
    return static_cast<TDate>(days - kEpochOffset);
}

void DecodeDate(TDate date, std::uint16_t &year, std::uint16_t &month, std::uint16_t &day) {
    year = month = day = 0;
    if (!std::isfinite(date)) {
        return;
    }
    // Dropping the fraction toward zero decodes -1.25 as day -1, 29 December 1899.
    const double whole = std::trunc(date);
    if (whole < static_cast<double>(kFirstDay) || whole > static_cast<double>(kLastDay)) {
        return;
    }
    std::int64_t n = static_cast<std::int64_t>(whole) + kEpochOffset; // 1 = 0001-01-01
    // 400 years hold 146097 days; the loops then move y until daysBeforeYear(y) < n <=
    // daysBeforeYear(y + 1).
    std::int64_t y = (n - 1) * 400 / 146097 + 1; // close guess, corrected below
    while (daysBeforeYear(y + 1) < n) {
        ++y;
    }
    while (daysBeforeYear(y) >= n) {
        --y;
    }
    std::int64_t dayOfYear = n - daysBeforeYear(y);
    std::uint16_t m = 1;
    while (dayOfYear > DaysInMonth(static_cast<std::uint16_t>(y), m)) {
        dayOfYear -= DaysInMonth(static_cast<std::uint16_t>(y), m);
        ++m;
    }
    year = static_cast<std::uint16_t>(y);
    month = m;
    day = static_cast<std::uint16_t>(dayOfYear);
}

TDate Date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The Windows C run-time spells the thread-safe conversion with its arguments swapped.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0.
    return EncodeDate(static_cast<std::uint16_t>(local.tm_year + 1900),
                      static_cast<std::uint16_t>(local.tm_mon + 1),
                      static_cast<std::uint16_t>(local.tm_mday));
}

} // namespace obrin::runtime
