#include "MonthLayout.h"

#include <QStyle>

#include <algorithm>

namespace obrin {

namespace {

// Kept small: at the window's 162 x 143 every pixel of height is spoken for.
constexpr int Margin = 1;       // around the month, in the back colour
constexpr int GridPadding = 3;  // between the month's edge and the first and last column
constexpr int TitlePadding = 3; // above and below the title text
constexpr int RowPadding = 2;   // added to a line of text in the weekday, week and today rows
constexpr int RuleHeight = 2;   // the rule and a pixel of air under it

int titleHeight(const MonthMetrics &m) {
    return m.titleTextHeight + 2 * TitlePadding;
}
int rowHeight(const MonthMetrics &m) {
    return m.textHeight + RowPadding;
}
int footHeight(const MonthMetrics &m) {
    return std::max(m.textHeight, m.titleTextHeight) + RowPadding;
}

// Everything but the six week rows.
int fixedHeight(const MonthMetrics &m) {
    return 2 * Margin + titleHeight(m) + rowHeight(m) + RuleHeight + footHeight(m);
}

} // namespace

QSize MonthLayout::naturalSize(const MonthMetrics &metrics) {
    return {2 * (Margin + GridPadding) + MonthGrid::Columns * metrics.cellWidth,
            fixedHeight(metrics) + MonthGrid::Rows * rowHeight(metrics)};
}

MonthLayout MonthLayout::compute(QSize size, const MonthMetrics &metrics,
                                 Qt::LayoutDirection direction) {
    MonthLayout l;
    l.direction = direction;
    l.pageRect = QRect(QPoint(0, 0), size);
    const int width = size.width();
    const int height = size.height();
    const int innerWidth = std::max(0, width - 2 * Margin);

    const int gridWidth = std::max(0, innerWidth - 2 * GridPadding);
    const int cellWidth = std::max(1, gridWidth / MonthGrid::Columns);
    const int gridLeft = Margin + GridPadding + (gridWidth - MonthGrid::Columns * cellWidth) / 2;
    const int weekRowHeight = rowHeight(metrics);
    const int dayRowHeight = std::max(1, (height - fixedHeight(metrics)) / MonthGrid::Rows);

    const int titleH = titleHeight(metrics);
    l.titleRect = QRect(Margin, Margin, innerWidth, titleH);
    const int arrowWidth = std::min(titleH, innerWidth / 4);
    l.previousArrow = QRect(l.titleRect.left(), l.titleRect.top(), arrowWidth, titleH);
    l.nextArrow =
        QRect(l.titleRect.right() - arrowWidth + 1, l.titleRect.top(), arrowWidth, titleH);
    l.titleTextRect = QRect(l.previousArrow.right() + 1, l.titleRect.top(),
                            std::max(0, innerWidth - 2 * arrowWidth), titleH);

    l.weekdayRow = QRect(Margin, l.titleRect.bottom() + 1, innerWidth, weekRowHeight);
    for (int c = 0; c < MonthGrid::Columns; ++c) {
        l.weekdayCells[c] =
            QRect(gridLeft + c * cellWidth, l.weekdayRow.top(), cellWidth, weekRowHeight);
    }
    l.rule = QRect(gridLeft, l.weekdayRow.bottom() + 1, MonthGrid::Columns * cellWidth, 1);

    l.gridTop = l.weekdayRow.bottom() + 1 + RuleHeight;
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        const int row = cell / MonthGrid::Columns;
        const int column = cell % MonthGrid::Columns;
        l.cells[cell] = QRect(gridLeft + column * cellWidth, l.gridTop + row * dayRowHeight,
                              cellWidth, dayRowHeight);
    }
    l.gridBottom = l.gridTop + MonthGrid::Rows * dayRowHeight;
    l.monthRect = QRect(Margin, Margin, innerWidth, l.gridBottom - Margin);

    const int footH = footHeight(metrics);
    l.todayRect = QRect(Margin, std::max(l.gridBottom, height - Margin - footH), innerWidth, footH);
    // The mark stands where the first column's day would, so it lines up with the grid.
    l.todayMarkRect = QRect(gridLeft, l.todayRect.top(), cellWidth, footH);
    l.todayTextRect =
        QRect(l.todayMarkRect.right() + 1 + GridPadding, l.todayRect.top(),
              std::max(0, l.todayRect.right() - l.todayMarkRect.right() - GridPadding), footH);
    if (direction == Qt::RightToLeft) {
        l.mirror();
    }
    return l;
}

void MonthLayout::mirror() {
    // Laid out left to right, then turned over the page's middle, as QStyle::visualRect() turns
    // a widget's rectangle.
    const QRect page = pageRect;
    const auto turn = [page](QRect &r) {
        if (!r.isNull()) {
            r = QStyle::visualRect(Qt::RightToLeft, page, r);
        }
    };
    for (QRect *r : {&monthRect, &titleRect, &previousArrow, &nextArrow, &titleTextRect,
                     &weekdayRow, &rule, &todayRect, &todayMarkRect, &todayTextRect}) {
        turn(*r);
    }
    for (QRect &r : weekdayCells) {
        turn(r);
    }
    for (QRect &r : cells) {
        turn(r);
    }
}

MonthHit MonthLayout::hitTest(QPoint point) const {
    if (previousArrow.contains(point)) {
        return {MonthHit::PreviousArrow};
    }
    if (nextArrow.contains(point)) {
        return {MonthHit::NextArrow};
    }
    if (titleRect.contains(point)) {
        return {MonthHit::Title};
    }
    if (weekdayRow.contains(point) || rule.contains(point)) {
        return {MonthHit::WeekdayRow};
    }
    const QRect grid = cells.front().united(cells.back());
    if (grid.contains(point)) {
        const int fromLeft = (point.x() - grid.left()) / cells.front().width();
        const int column =
            direction == Qt::RightToLeft ? MonthGrid::Columns - 1 - fromLeft : fromLeft;
        const int row = (point.y() - grid.top()) / cells.front().height();
        return {MonthHit::Day, row * MonthGrid::Columns + column};
    }
    if (todayRect.contains(point)) {
        return {MonthHit::TodayLine};
    }
    return {};
}

} // namespace obrin
