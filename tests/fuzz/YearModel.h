#pragma once

// A small second account of what the year box, the twelve calendars and the beep must look
// like after each user action, written straight from the rules of the year display and the
// year box input. It shares no code with the year logic: numbers come from the reference
// reading and dates from a separate day count, so the fuzz target can compare the two.

#include "ReferenceNumbers.h"

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace obrin::fuzz {

// Days from 30 December 1899 to a Gregorian date (proleptic, any year), counted from the
// civil-from-days method rather than the product's year-by-year sum.
inline double referenceDate(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<std::int64_t>(year - era * 400);
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t kUnixEpochInDays = 25569; // 1970-01-01 counted from 1899-12-30
    return static_cast<double>(era * 146097 + dayOfEra - 719468 + kUnixEpochInDays);
}

// A value no test date has: what a calendar holds before it is first set.
inline constexpr double kUnsetDate = -1e9;

struct YearModel {
    std::string text = "2001"; // from the window's design
    std::vector<std::string> writes;
    std::uint16_t currentYear = 0;
    std::array<double, 12> dates{kUnsetDate, kUnsetDate, kUnsetDate, kUnsetDate,
                                 kUnsetDate, kUnsetDate, kUnsetDate, kUnsetDate,
                                 kUnsetDate, kUnsetDate, kUnsetDate, kUnsetDate};
    std::array<int, 12> sets{};
    std::array<double, 12> lowest{kUnsetDate, kUnsetDate, kUnsetDate, kUnsetDate,
                                  kUnsetDate, kUnsetDate, kUnsetDate, kUnsetDate,
                                  kUnsetDate, kUnsetDate, kUnsetDate, kUnsetDate};
    int beeps = 0;
    // ShowYear met a number below 1, which no caller brings and whose outcome is open.
    bool unsettled = false;

    // A write of the box's text: only a different text changes it, and the change event
    // runs inside the write.
    void write(const std::string &newText) {
        if (newText == text) {
            return;
        }
        text = newText;
        writes.push_back(newText);
        change();
    }

    void change() {
        if (text.empty()) {
            return;
        }
        if (referenceStrToInt(text).value_or(1000) > 999) {
            showYear();
        }
    }

    void showYear() {
        const auto number = referenceStrToInt(text);
        if (!number) {
            ++beeps;
            return;
        }
        if (*number > 9999) {
            currentYear = 9999;
            write("9999");
        } else if (*number < 1) {
            unsettled = true;
            return;
        } else {
            currentYear = static_cast<std::uint16_t>(*number);
        }
        for (unsigned month = 1; month <= 12; ++month) {
            const double first = referenceDate(currentYear, month, 1);
            if (first < lowest[month - 1]) {
                ++beeps;
                return;
            }
            dates[month - 1] = first;
            ++sets[month - 1];
        }
    }

    void formCreate(std::uint16_t todaysYear) {
        currentYear = todaysYear;
        write(referenceIntToStr(todaysYear));
        showYear();
    }

    // "+" and "-": false when the text is no whole number, and then nothing happened.
    bool step(std::int32_t delta) {
        const auto number = referenceStrToInt(text);
        if (!number) {
            return false;
        }
        // Wraps around the 32-bit range, counted out in 64 bits.
        std::int64_t stepped = static_cast<std::int64_t>(*number) + delta;
        if (stepped > INT32_MAX) {
            stepped -= 0x100000000LL;
        } else if (stepped < INT32_MIN) {
            stepped += 0x100000000LL;
        }
        write(referenceIntToStr(static_cast<std::int32_t>(stepped)));
        return true;
    }
};

} // namespace obrin::fuzz
