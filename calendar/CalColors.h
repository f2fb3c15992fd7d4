#pragma once

#include <QColor>

namespace obrin {

// The colours of a month calendar's parts. A colour left invalid follows the palette, the way
// the common control's defaults follow the system colours: BackColor and MonthBackColor the
// window colour (Base), TextColor the window text, TitleBackColor and TitleTextColor the
// highlight pair, TrailingTextColor the placeholder (grey) text. TodayRingColor has no system
// colour behind it: the common control rings today in pure red whatever the scheme, and so
// does the calendar when it is left invalid.
struct CalColors {
    QColor BackColor;         // around the month
    QColor TextColor;         // days of the month
    QColor TitleBackColor;    // behind the month title
    QColor TitleTextColor;    // the month title
    QColor MonthBackColor;    // behind the day grid
    QColor TrailingTextColor; // days of the neighbouring months
    QColor TodayRingColor;    // the circle around today, in the grid and before the today line

    friend bool operator==(const CalColors &, const CalColors &) = default;
};

} // namespace obrin
