#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

#include "MonthGrid.h"

namespace obrin {

// The sizes a month page is built from, taken from the calendar's font.
struct MonthMetrics {
    int textHeight = 0;      // one line of the regular font
    int titleTextHeight = 0; // one line of the bold font of the title and the today line
    int cellWidth = 0;       // the narrowest day cell that leaves room for the today circle
};

// Where a point of the calendar falls.
struct MonthHit {
    enum Part { Nothing, PreviousArrow, NextArrow, Title, WeekdayRow, Day, TodayLine };
    Part part = Nothing;
    int cell = -1; // for Day: the grid cell, 0 to 41
};

// The places of a month page's parts in device-independent pixels, from top to bottom: the
// title band with its two arrows, the weekday row and a rule, six week rows, the today line.
// Right to left, the page is mirrored as Qt mirrors a layout: the week runs from the right, the
// arrow that goes back stands at the right, and the today line starts at the right.
struct MonthLayout {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QRect pageRect;      // the whole calendar
    QRect monthRect;     // title band and day grid, on the month colours
    QRect titleRect;     // the band behind the title
    QRect previousArrow; // the band's end the week starts at
    QRect nextArrow;     // its other end
    QRect titleTextRect; // between the arrows
    QRect weekdayRow;
    std::array<QRect, MonthGrid::Columns> weekdayCells{};
    QRect rule; // one pixel high, under the weekday names
    std::array<QRect, MonthGrid::CellCount> cells{};
    // The six week rows lie from gridTop down to gridBottom, gridBottom not included: what a
    // year step paints anew. Above them the title band and the weekday row, below the foot.
    int gridTop = 0;
    int gridBottom = 0;
    QRect todayRect;     // the foot, around the month
    QRect todayMarkRect; // the small circle that opens the today line, under the first column
    QRect todayTextRect; // the rest of the foot

    // The size in which every part has its natural size.
    static QSize naturalSize(const MonthMetrics &metrics);
    // Lays the page out in `size`: day cells share the width, week rows the height left over.
    static MonthLayout compute(QSize size, const MonthMetrics &metrics,
                               Qt::LayoutDirection direction);

    MonthHit hitTest(QPoint point) const;

private:
    void mirror();
};

} // namespace obrin
