#pragma once

#include <QColor>

namespace obrin {

// The colours a month is painted in, part by part: the calendar's colours with each desktop
// colour read from its palette.
struct MonthColours {
    QColor back;         // around the month
    QColor text;         // days of the month
    QColor titleBack;    // behind the month title
    QColor titleText;    // the month title
    QColor monthBack;    // behind the day grid
    QColor trailingText; // days of the neighbouring months
    QColor todayRing;    // the circle around today, in the grid and before the today line

    friend bool operator==(const MonthColours &, const MonthColours &) = default;
};

} // namespace obrin
