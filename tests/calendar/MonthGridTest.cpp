/*
 * Checks the month page model and its layout. MonthGrid is built for every weekday a month can
 * start on, under Sunday-first and Monday-first weeks, and for the first and last months the
 * calendar shows; each row gives only the date of cell 0 and the count of leading days, and every
 * other cell is derived from them by adding days. Dates off the page and an invalid date must
 * answer -1. MonthLayout is computed once from kWindowMetrics at its natural 162×143 size, then
 * probed for the stacking of its parts and for hit testing.
 */
#include <QTest>

#include "CalendarTestSupport.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"

namespace obrin::test {

namespace {

// The metrics of a 12-pixel IPAPGothic: 13-pixel lines, 22-pixel day cells.
constexpr MonthMetrics kWindowMetrics{13, 13, 22};

// QtTest runs each private slot as a test; a slot with a _data twin runs once for each row that
// twin adds, reading the row's columns with QFETCH.
class MonthGridTest : public QObject {
    Q_OBJECT

private slots:
    void pageOfEveryStartingWeekday_data();
    void pageOfEveryStartingWeekday();
    void cellOfDatesOffThePage();
    void windowSizeIsTheNaturalSize();
    void hitTestFindsEveryPart();
};

// Columns: the first weekday as a Qt::DayOfWeek number (1 Monday, 7 Sunday), any date in the
// month, the date in cell 0, and how many days of the month before precede the 1st.
void MonthGridTest::pageOfEveryStartingWeekday_data() {
    QTest::addColumn<int>("firstDayOfWeek");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QDate>("firstCell");
    QTest::addColumn<int>("leading");

    // Sunday first (en_US, ja_JP); the 1st of these months falls on Sunday to Saturday.
    QTest::newRow("Sun-first, starts Sun") << 7 << QDate(2026, 2, 1) << QDate(2026, 1, 25) << 7;
    // A month that starts on the week's first day gets a whole leading week, never none: in the
    // row above, Sunday 1 February sits in cell 7 and the page opens on 25 January, while Monday 1
    // June here is one day in.
    QTest::newRow("Sun-first, starts Mon") << 7 << QDate(2026, 6, 1) << QDate(2026, 5, 31) << 1;
    QTest::newRow("Sun-first, starts Tue") << 7 << QDate(2026, 9, 1) << QDate(2026, 8, 30) << 2;
    QTest::newRow("Sun-first, starts Wed") << 7 << QDate(2026, 4, 1) << QDate(2026, 3, 29) << 3;
    QTest::newRow("Sun-first, starts Thu") << 7 << QDate(2026, 1, 1) << QDate(2025, 12, 28) << 4;
    QTest::newRow("Sun-first, starts Fri") << 7 << QDate(2026, 5, 1) << QDate(2026, 4, 26) << 5;
    QTest::newRow("Sun-first, starts Sat") << 7 << QDate(2026, 8, 1) << QDate(2026, 7, 26) << 6;
    // A 28-day February starting on the week's first day still leaves trailing days at both ends:
    // 7 before it, 28 of its own, and 42 - 35 = 7 of March after.
    QTest::newRow("Sun-first, four-week Feb") << 7 << QDate(2015, 2, 1) << QDate(2015, 1, 25) << 7;
    // Monday first (de_DE, en_GB).
    QTest::newRow("Mon-first, starts Sun") << 1 << QDate(2026, 2, 1) << QDate(2026, 1, 26) << 6;
    QTest::newRow("Mon-first, starts Mon") << 1 << QDate(2026, 6, 1) << QDate(2026, 5, 25) << 7;
    QTest::newRow("Mon-first, starts Tue") << 1 << QDate(2026, 9, 1) << QDate(2026, 8, 31) << 1;
    QTest::newRow("Mon-first, starts Wed") << 1 << QDate(2026, 4, 1) << QDate(2026, 3, 30) << 2;
    QTest::newRow("Mon-first, starts Thu") << 1 << QDate(2026, 1, 1) << QDate(2025, 12, 29) << 3;
    QTest::newRow("Mon-first, starts Fri") << 1 << QDate(2026, 5, 1) << QDate(2026, 4, 27) << 4;
    QTest::newRow("Mon-first, starts Sat") << 1 << QDate(2026, 8, 1) << QDate(2026, 7, 27) << 5;
    QTest::newRow("Mon-first, four-week Feb") << 1 << QDate(2010, 2, 1) << QDate(2010, 1, 25) << 7;
    // The first month the calendar shows, and the last.
    QTest::newRow("Sun-first, Sep 1752") << 7 << QDate(1752, 9, 14) << QDate(1752, 8, 27) << 5;
    QTest::newRow("Sun-first, Dec 9999") << 7 << QDate(9999, 12, 31) << QDate(9999, 11, 28) << 3;
}

void MonthGridTest::pageOfEveryStartingWeekday() {
    QFETCH(int, firstDayOfWeek);
    QFETCH(QDate, month);
    QFETCH(QDate, firstCell);
    QFETCH(int, leading);

    // The cast only makes sense for the 1 to 7 the rows use.
    const auto first = static_cast<Qt::DayOfWeek>(firstDayOfWeek);
    const MonthGrid grid(month, first);
    const QDate firstOfMonth(month.year(), month.month(), 1);
    QCOMPARE(grid.month(), firstOfMonth);
    QCOMPARE(grid.firstDate(), firstCell);
    QCOMPARE(grid.leadingDays(), leading);
    // Cell 0 always falls on the week's first day, whatever weekday the 1st is.
    QCOMPARE(grid.dateAt(0).dayOfWeek(), firstDayOfWeek);
    QCOMPARE(grid.cellOf(firstOfMonth), leading);
    for (int column = 0; column < MonthGrid::Columns; ++column) {
        QCOMPARE(grid.dayOfWeekAt(column), grid.dateAt(column).dayOfWeek());
    }
    const int days = firstOfMonth.daysInMonth();
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        // Trailing covers both ends: with 7 leading days and 28 in the month, cells 0 to 6 and 35
        // to 41.
        const bool trailing = cell < leading || cell >= leading + days;
        QCOMPARE(grid.isTrailing(cell), trailing);
        // Each cell is firstCell plus its index, so the page is 42 consecutive days.
        QCOMPARE(grid.dateAt(cell), firstCell.addDays(cell));
        QCOMPARE(grid.dateAt(cell).month() == month.month(), !trailing);
    }
}

void MonthGridTest::cellOfDatesOffThePage() {
    // February 2015 starts on a Sunday, so a Sunday-first page runs from 25 January (cell 0) to 7
    // March (cell 41); the days just outside answer -1.
    const MonthGrid grid(QDate(2015, 2, 10), Qt::Sunday);
    QCOMPARE(grid.cellOf(QDate(2015, 1, 24)), -1);
    QCOMPARE(grid.cellOf(QDate(2015, 1, 25)), 0);
    QCOMPARE(grid.cellOf(QDate(2015, 3, 7)), 41);
    QCOMPARE(grid.cellOf(QDate(2015, 3, 8)), -1);
    QCOMPARE(grid.cellOf(QDate()), -1);
    QVERIFY(!MonthGrid().isValid());
}

void MonthGridTest::windowSizeIsTheNaturalSize() {
    // Seven 22-pixel columns take 154 of the 162 pixels; six 15-pixel week rows take 90 of the
    // 143.
    QCOMPARE(MonthLayout::naturalSize(kWindowMetrics), QSize(162, 143));
    // At exactly the natural size the page fills the whole widget.
    const MonthLayout l = MonthLayout::compute(QSize(162, 143), kWindowMetrics, Qt::LeftToRight);
    const QRect whole(0, 0, 162, 143);
    QCOMPARE(l.pageRect, whole);
    QCOMPARE(l.cells[0].size(), QSize(22, 15));
    for (const QRect &part : {l.titleRect, l.weekdayRow, l.rule, l.cells.front(), l.cells.back(),
                              l.todayRect, l.todayMarkRect, l.todayTextRect}) {
        QVERIFY(whole.contains(part));
    }
    // Top to bottom without overlap: title, weekday names, rule, weeks, today line.
    QVERIFY(l.titleRect.bottom() < l.weekdayRow.top());
    QVERIFY(l.weekdayRow.bottom() < l.rule.top());
    // The week rows fill their band exactly, the band a step repaints.
    QVERIFY(l.rule.bottom() < l.gridTop);
    QCOMPARE(l.cells.front().top(), l.gridTop);
    // QRect::bottom() is top + height - 1, so adding 1 gives gridBottom as the first row past the
    // weeks.
    QCOMPARE(l.cells.back().bottom() + 1, l.gridBottom);
    QVERIFY(l.gridBottom <= l.todayRect.top());
    // Left to right: the back arrow, then the title text, then the next arrow.
    QVERIFY(l.previousArrow.right() < l.titleTextRect.left());
    QVERIFY(l.titleTextRect.right() < l.nextArrow.left());
    QVERIFY(l.todayMarkRect.right() < l.todayTextRect.left());
}

void MonthGridTest::hitTestFindsEveryPart() {
    const MonthLayout l = MonthLayout::compute(QSize(162, 143), kWindowMetrics, Qt::LeftToRight);
    QCOMPARE(l.hitTest(l.previousArrow.center()).part, MonthHit::PreviousArrow);
    QCOMPARE(l.hitTest(l.nextArrow.center()).part, MonthHit::NextArrow);
    QCOMPARE(l.hitTest(l.titleTextRect.center()).part, MonthHit::Title);
    QCOMPARE(l.hitTest(l.weekdayCells[3].center()).part, MonthHit::WeekdayRow);
    QCOMPARE(l.hitTest(l.todayRect.center()).part, MonthHit::TodayLine);
    // A point left of the page hits nothing.
    QCOMPARE(l.hitTest(QPoint(-1, 5)).part, MonthHit::Nothing);
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        const QRect box = l.cells[cell];
        // The top-left and bottom-right pixels are a cell's own edges, so each must map to that
        // cell and to no neighbour.
        for (QPoint p : {box.center(), box.topLeft(), box.bottomRight()}) {
            const MonthHit hit = l.hitTest(p);
            QCOMPARE(hit.part, MonthHit::Day);
            QCOMPARE(hit.cell, cell);
        }
    }
}

} // namespace
} // namespace obrin::test

// QTEST_MAIN provides main(), which creates the application object and runs every private slot in
// turn.
QTEST_MAIN(obrin::test::MonthGridTest)
#include "MonthGridTest.moc"
