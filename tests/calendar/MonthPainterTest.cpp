/*
 * Checks that MonthPainter on its own draws, pixel for pixel, what a MonthCalendar shows. The page
 * is rebuilt from a separately built MonthLook, a MonthGrid of the shown month and an ink for each
 * cell, painted through the painter's steps into an image and compared with the widget's grab.
 * Rows cover both first weekdays, the first and last months, keyboard focus, a held arrow and a
 * right-to-left page. A second test paints bare pages that differ in one arrow's state only, and
 * requires the change to stay inside that arrow's box and pressed to look unlike greyed.
 */
#include <QPainter>
#include <QStaticText>
#include <QTest>

#include <array>
#include <memory>

#include "CalendarPieces.h"
#include "CalendarTestSupport.h"
#include "calendar/MonthCalendar.h"
#include "calendar/MonthLook.h"
#include "calendar/MonthPainter.h"

namespace obrin::test {

// What a test does to the calendar before it looks.
enum class Touch { Nothing, Focus, HoldPreviousArrow, HoldNextArrow };
// One of the two arrows.
enum class ArrowSide { Previous, Next };

} // namespace obrin::test

// Q_DECLARE_METATYPE lets these types be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(obrin::test::Touch)
Q_DECLARE_METATYPE(obrin::test::ArrowSide)
Q_DECLARE_METATYPE(obrin::TitleArrows)
Q_DECLARE_METATYPE(obrin::ArrowState)

namespace obrin::test {

namespace {

// `state` on one arrow, the other as it normally looks.
TitleArrows only(ArrowSide side, ArrowState state) {
    return side == ArrowSide::Previous ? TitleArrows{state, ArrowState::Normal}
                                       : TitleArrows{ArrowState::Normal, state};
}

// The box, in the images' pixels, around every pixel where the two differ; empty when none.
QRect differences(const QImage &a, const QImage &b) {
    // Converting both to non-premultiplied ARGB32 makes pixel() compare the same encoding whatever
    // format each image came in.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    // Only the first image's size is walked; the caller compares the two sizes first.
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (left.pixel(x, y) != right.pixel(x, y)) {
                // Uniting with a null QRect gives the other rectangle, so the first differing
                // pixel starts the box.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// A whole page from the painter's steps, in the order the page lists them, into an image
// filled first with a colour no step paints, so that a pixel left unpainted shows.
QImage paintPage(const MonthLook &look, const MonthColours &colors, qreal ratio,
                 const QStaticText &title, const PageGlyphs &days, DaySelection selection,
                 TitleArrows arrows, int todayCell) {
    // The image is sized in device pixels: a 162×143 page at ratio 2 gives 324×286, and the device
    // pixel ratio lets the painter keep drawing in the layout's logical pixels.
    QImage image((QSizeF(look.layout.pageRect.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter p(&image);
    const MonthPainter painter(p, look, colors);
    // Later steps paint over earlier ones, so wherever parts overlap the pixels match the
    // calendar's only if this order is the one its own paint uses.
    painter.paintFrame();
    painter.paintArrows(arrows);
    painter.paintTitle(title);
    painter.paintWeekdayHeader();
    painter.paintGridBackground();
    painter.paintDays(days, selection);
    painter.paintTodayRing(todayCell);
    painter.paintTodayLine();
    return image;
}

// Every colour of the window's calendars, none left to the palette.
MonthColours allColours() {
    const QColor silver(192, 192, 192);
    const QColor navy(0, 0, 128);
    return {Qt::white, silver, silver, navy, Qt::black, navy, Qt::red};
}

class MonthPainterTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void paintsWhatTheCalendarShows_data();
    void paintsWhatTheCalendarShows();
    void anArrowsStateChangesOnlyThatArrow_data();
    void anArrowsStateChangesOnlyThatArrow();
};

// QtTest calls cleanup after every row; it undoes the QLocale::setDefault the painting rows make,
// so each row and test starts from en_US.
void MonthPainterTest::cleanup() {
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void MonthPainterTest::paintsWhatTheCalendarShows_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<Touch>("touch");
    QTest::addColumn<TitleArrows>("arrows");
    // The arrow states are given per row rather than read from the calendar; both is the default
    // TitleArrows.
    const TitleArrows both;
    const auto previous = [](ArrowState state) { return only(ArrowSide::Previous, state); };
    const auto next = [](ArrowState state) { return only(ArrowSide::Next, state); };
    QTest::newRow("today on the page") << "en_US" << QDate(2026, 12, 28) << Touch::Nothing << both;
    QTest::newRow("today off the page, Monday first")
        << "de_DE" << QDate(2027, 3, 10) << Touch::Nothing << both;
    QTest::newRow("first month: back arrow greyed, days before it greyed")
        << "en_US" << QDate(1752, 9, 20) << Touch::Nothing << previous(ArrowState::Disabled);
    QTest::newRow("last month: next arrow greyed")
        << "ja_JP" << QDate(9999, 12, 5) << Touch::Nothing << next(ArrowState::Disabled);
    QTest::newRow("focused: the selected day framed")
        << "en_US" << QDate(2026, 12, 28) << Touch::Focus << both;
    QTest::newRow("next arrow held")
        << "en_US" << QDate(2026, 12, 28) << Touch::HoldNextArrow << next(ArrowState::Pressed);
    // Held at the first month, the back arrow must be drawn Pressed rather than Disabled.
    QTest::newRow("back arrow held at the first month: pressed, not greyed")
        << "en_US" << QDate(1752, 9, 20) << Touch::HoldPreviousArrow
        << previous(ArrowState::Pressed);
    QTest::newRow("right to left: the page mirrored, the back arrow held at its right")
        << "he_IL" << QDate(2026, 12, 28) << Touch::HoldPreviousArrow
        << previous(ArrowState::Pressed);
}

void MonthPainterTest::paintsWhatTheCalendarShows() {
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(Touch, touch);
    QFETCH(TitleArrows, arrows);

    QLocale::setDefault(QLocale(locale));
    MonthCalendar cal;
    // The direction follows the locale: he_IL reads right to left, so the page is mirrored and the
    // back arrow sits at the right.
    cal.setLayoutDirection(QLocale(locale).textDirection());
    cal.setFont(calendarFont());
    cal.setColours(design::kCalendarColours);
    // A fixed clock keeps today, and so the today ring and line, the same whenever the test runs.
    cal.setClock(fixedToday);
    cal.resize(162, 143);
    cal.setDate(date);
    // Picked before the switch; only the two hold cases use it.
    const QRect arrowBox =
        touch == Touch::HoldPreviousArrow ? layoutOf(cal).previousArrow : layoutOf(cal).nextArrow;
    switch (touch) {
    case Touch::Nothing:
        break;
    case Touch::Focus:
        // Focus goes only to an active window, so the calendar is shown, the test waits for
        // activation and then polls until focus arrives.
        cal.show();
        QVERIFY(QTest::qWaitForWindowActive(&cal));
        cal.setFocus();
        QTRY_VERIFY(cal.hasFocus());
        break;
    case Touch::HoldPreviousArrow:
    case Touch::HoldNextArrow:
        // The button stays down across the grab so the arrow is caught held; it is released only
        // afterwards.
        QTest::mousePress(&cal, Qt::LeftButton, Qt::NoModifier, arrowBox.center());
        break;
    }
    const QImage shown = cal.grab().toImage();
    if (touch == Touch::HoldPreviousArrow || touch == Touch::HoldNextArrow) {
        QTest::mouseRelease(&cal, Qt::LeftButton, Qt::NoModifier, arrowBox.center());
    }

    // The painter alone, from a look of its own and the page the calendar shows.
    const MonthLook look(cal.font(), cal.locale(), cal.size(), cal.today(), cal.layoutDirection());
    // The page comes from the month the calendar shows and the locale's first weekday.
    const MonthGrid grid(cal.shownMonth(), cal.locale().firstDayOfWeek());
    const int selected = grid.cellOf(cal.date());
    std::array<DayInk, MonthGrid::CellCount> inks{};
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        // The selected check comes first, so the selected day keeps its ink even when trailing or
        // out of range; dates isDateInRange rejects, like neighbouring months' days, are drawn
        // Trailing.
        inks[cell] = cell == selected ? DayInk::Selected
                     : grid.isTrailing(cell) || !MonthCalendar::isDateInRange(grid.dateAt(cell))
                         ? DayInk::Trailing
                         : DayInk::Month;
    }
    QStaticText title(cal.titleText());
    // Prepared in the look's font, so the static text lays out as the calendar's title.
    title.prepare(QTransform(), look.font);
    const SelectionFocus focus =
        touch == Touch::Focus ? SelectionFocus::Focused : SelectionFocus::Unfocused;
    // The grab's ratio is used so both images have the same device pixels; today off the page
    // gives cellOf -1, which goes to paintTodayRing.
    const QImage painted =
        paintPage(look, paintedColours(cal, design::kCalendarColours), shown.devicePixelRatio(),
                  title, gatherPage(look.days, look.layout, grid, inks, look.dayTextOffset),
                  {selected, focus}, arrows, grid.cellOf(cal.today()));

    QCOMPARE(painted.size(), shown.size());
    // An empty box means every pixel matches; otherwise it bounds the mismatches in device pixels.
    QCOMPARE(differences(painted, shown), QRect());
}

void MonthPainterTest::anArrowsStateChangesOnlyThatArrow_data() {
    QTest::addColumn<ArrowSide>("side");
    QTest::addColumn<ArrowState>("state");
    QTest::newRow("back arrow pressed") << ArrowSide::Previous << ArrowState::Pressed;
    QTest::newRow("back arrow greyed") << ArrowSide::Previous << ArrowState::Disabled;
    QTest::newRow("next arrow pressed") << ArrowSide::Next << ArrowState::Pressed;
    QTest::newRow("next arrow greyed") << ArrowSide::Next << ArrowState::Disabled;
}

void MonthPainterTest::anArrowsStateChangesOnlyThatArrow() {
    QFETCH(ArrowSide, side);
    QFETCH(ArrowState, state);
    const MonthLook look(calendarFont(), QLocale(QStringLiteral("en_US")), QSize(162, 143),
                         fixedToday(), Qt::LeftToRight);
    const MonthColours colors = allColours();
    QStaticText title(QStringLiteral("December 2026"));
    title.prepare(QTransform(), look.font);
    const auto paint = [&](TitleArrows arrows) {
        // A bare page: ratio 1, no day glyphs, a default selection and today cell -1, so nothing
        // but the arrows differs between calls.
        return paintPage(look, colors, 1, title, {}, {}, arrows, -1);
    };
    const QRect box =
        side == ArrowSide::Previous ? look.layout.previousArrow : look.layout.nextArrow;

    const QImage normal = paint({});
    // Normal against one arrow changed: something must differ, and only within that arrow's box.
    const QRect difference = differences(normal, paint(only(side, state)));
    QVERIFY(!difference.isEmpty());
    QVERIFY2(box.contains(difference), "the state shows only on its own arrow");

    // Each state looks unlike the others.
    const ArrowState other =
        state == ArrowState::Pressed ? ArrowState::Disabled : ArrowState::Pressed;
    QVERIFY(!differences(paint(only(side, state)), paint(only(side, other))).isEmpty());
}

} // namespace
} // namespace obrin::test

// QTEST_MAIN provides main(), which runs every private slot.
QTEST_MAIN(obrin::test::MonthPainterTest)
#include "MonthPainterTest.moc"
