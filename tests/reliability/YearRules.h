#pragma once

// What the window must show after its year box's text changed, worked out here on its own
// from the rules rather than through the year logic, so that a long random run of input can
// be checked event by event. The numbers come from the fuzzers' reference reading of them.

#include "fuzz/ReferenceNumbers.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace obrin::reliability {

// The real calendar takes nothing before 14 September 1752. The months are set January first,
// so any year up to 1752 is refused at January, before a single calendar has moved: the
// calendars always show one whole year from here on.
inline constexpr int kFirstShownYear = 1753;
inline constexpr int kLastYear = 9999;
// Numbers below this change nothing while they are typed.
inline constexpr int kFirstTypedYear = 1000;

// How the year box's text reads (leading spaces, at most one sign, then decimal digits or "$"
// and hexadecimal digits, nothing after, within 32 bits signed; no value: no whole number), by
// the fuzzers' reference reading, which is written apart from the program's parser: it checks
// the text's shape first and compares digit strings with the limits instead of counting.
inline std::optional<std::int32_t> readNumber(const QString &text) {
    return fuzz::referenceStrToInt(text.toStdString());
}

// The text a step leaves in the box: one on or back from the number, wrapping around 32 bits;
// a result above 9999 is written back as 9999 by the change it raises. Written by the same
// reference.
inline QString steppedText(std::int32_t number, int delta) {
    const auto stepped = static_cast<std::int32_t>(static_cast<std::uint32_t>(number) +
                                                   static_cast<std::uint32_t>(delta));
    return QString::fromStdString(
        fuzz::referenceIntToStr(stepped > kLastYear ? kLastYear : stepped));
}

// What the window shows: the twelve calendars' selected dates and the current year.
struct Shown {
    std::array<QDate, 12> dates;
    int currentYear = 0;

    friend bool operator==(const Shown &, const Shown &) = default;
};

inline std::array<QDate, 12> firstDaysOf(int year) {
    std::array<QDate, 12> dates;
    for (int m = 1; m <= 12; ++m) {
        dates[std::size_t(m - 1)] = QDate(year, m, 1);
    }
    return dates;
}

// The year whose first days the twelve calendars show, if they show one year.
inline std::optional<int> yearOf(const std::array<QDate, 12> &dates) {
    const int year = dates[0].year();
    return dates == firstDaysOf(year) ? std::optional<int>(year) : std::nullopt;
}

struct Outcome {
    Shown shown;
    int beeps = 0;
};

// The box's text changed, raising its change event, and now reads `text` (a text above 9999
// has already been written back as 9999). What the window shows next, and how many beeps.
inline Outcome afterChange(const QString &text, const Shown &before) {
    if (text.isEmpty()) {
        return {before, 0};
    }
    const std::optional<std::int32_t> number = readNumber(text);
    if (!number) {
        return {before, 1};
    }
    if (*number < kFirstTypedYear) {
        return {before, 0};
    }
    Shown after = before;
    after.currentYear = *number;
    if (*number < kFirstShownYear) {
        return {after, 1};
    }
    after.dates = firstDaysOf(*number);
    return {after, 0};
}

} // namespace obrin::reliability
