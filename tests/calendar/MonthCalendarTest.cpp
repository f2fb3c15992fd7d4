/*
 * Drives MonthCalendar with synthetic QTest events and checks what it selects, shows and paints.
 * The checks cover the date range from 14 September 1752 to 31 December 9999; mouse, key and wheel
 * navigation; locale texts and week starts; repainting, colours and scaling; the month and today
 * menus and the year spin box; held arrows; and right-to-left pages. Each calendar comes from
 * makeCalendar, which installs the language first and gives the window's 162 x 143 size, font and
 * colours and a clock stuck at 15 December 2026, so every expected date and pixel position is
 * fixed. Pixel checks grab or render the widget and read it through colourAt, pixelsNear, inkBox
 * and inkIn, which scale device-independent boxes by the image's pixel ratio. cleanup puts English
 * back after each test, because useLanguage changes the process-wide default locale and
 * translator.
 */
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

#include "CalendarPieces.h"
#include "CalendarTestSupport.h"
#include "calendar/MonthCalendar.h"

namespace obrin::test {

namespace {

// These are the colours the rendering checks expect from the window's set. Silver is used for the
// title band, the day numbers and the selection box, navy for the title, the arrows and the
// neighbouring months' days, and black under the days.
const QColor kSilver(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kBlack(0, 0, 0);

// The colours the window gives every calendar.
design::CalendarColours windowColors() {
    // Returned by value, so a test may change one field, as todayRingTakesItsColourFromTheSet does
    // with todayRing, without touching the shared constant.
    return design::kCalendarColours;
}

// A calendar as the window has it: 162 x 143, the window's font and colours, a fixed today.
std::unique_ptr<MonthCalendar> makeCalendar(const QString &locale = QStringLiteral("en_US")) {
    // The language goes in before the widget is made, so the calendar takes that default locale
    // and the translated texts.
    useLanguage(QLocale(locale));
    auto calendar = std::make_unique<MonthCalendar>();
    calendar->setFont(calendarFont());
    calendar->setColours(windowColors());
    calendar->setClock(fixedToday);
    // The calendar is only resized, not shown: most checks grab or render the widget, which paints
    // it without a window.
    calendar->resize(162, 143);
    return calendar;
}

// cellOf gives a negative index for a date not on the current page, and the point (-1, -1) then
// lies outside the widget.
QPoint centreOf(const MonthCalendar &calendar, QDate date) {
    const int cell = gridOf(calendar).cellOf(date);
    return cell < 0 ? QPoint(-1, -1) : layoutOf(calendar).cells[cell].center();
}

void click(MonthCalendar &calendar, QPoint point) {
    // Sends a press and release with no modifier straight to the widget, so no window or keyboard
    // focus is needed for it.
    QTest::mouseClick(&calendar, Qt::LeftButton, Qt::NoModifier, point);
}

// How many pixels of `box` (device-independent) are within `tolerance` of `colour`.
int pixelsNear(const QImage &image, const QRect &box, const QColor &colour, int tolerance = 40) {
    // The tolerance is per channel, through colourDistance. The box's corner and size are both
    // scaled: at ratio 2 a box at (10, 4) of 20 x 8 becomes pixels at (20, 8) of 40 x 16, whose
    // last row is 23.
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(QPoint(int(box.left() * ratio), int(box.top() * ratio)),
                       QSize(int(box.width() * ratio), int(box.height() * ratio)));
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            count += colourDistance(image.pixelColor(x, y), colour) <= tolerance ? 1 : 0;
        }
    }
    return count;
}

// The box, in the image's own pixels, around the pixels of `box` near `colour`.
QRect inkBox(const QImage &image, const QRect &box, const QColor &colour) {
    // Unlike pixelsNear, the result stays in image pixels, so boxes from images at different
    // ratios can be compared by width. The loops stop before (right + 1) * ratio: at ratio 2, a
    // box from x 5 to 9 covers pixels 10 to 19.
    const qreal ratio = image.devicePixelRatio();
    QRect ink;
    for (int y = int(box.top() * ratio); y < int((box.bottom() + 1) * ratio); ++y) {
        for (int x = int(box.left() * ratio); x < int((box.right() + 1) * ratio); ++x) {
            if (colourDistance(image.pixelColor(x, y), colour) <= 40) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Counts the paint events of the watched widget and returns false, so the widget still gets
    // and paints each one.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

class MonthCalendarTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void startsOnTodayWithTheWindowSize();
    void setDateKeepsWhatItCannotShow();
    void arrowsStopAtTheRange();
    void mouseSelectsDaysAndScrolls();
    void keyboardMovesTheSelection_data();
    void keyboardMovesTheSelection();
    void clickGivesTheFocus();
    void weekStartsOnTheLocalesDay_data();
    void weekStartsOnTheLocalesDay();
    void accessibleTexts_data();
    void accessibleTexts();
    void localeChangeRewritesEverything();
    void todayFollowsTheClock();
    void repaintsOnlyWhenSomethingChanged();
    void rendersTheWindowColours();
    void todayRingTakesItsColourFromTheSet_data();
    void todayRingTakesItsColourFromTheSet();
    void samePictureAtTwiceThePixels();
    void everyTextFits_data();
    void everyTextFits();
    void boldLinesKeepTheirWeightAtEveryScale_data();
    void boldLinesKeepTheirWeightAtEveryScale();
    void nothingExtraIsBuiltBeforeItIsUsed();
    void titleFieldsWhereTheyAreWritten_data();
    void titleFieldsWhereTheyAreWritten();
    void monthMenuShowsTheChosenMonth_data();
    void monthMenuShowsTheChosenMonth();
    void yearSpinBoxShowsTheChosenYear_data();
    void yearSpinBoxShowsTheChosenYear();
    void goToTodayFromTheContextMenu_data();
    void goToTodayFromTheContextMenu();
    void heldArrowGoesOnScrolling();
    void dayIsTakenWhenTheButtonIsLetGo();
    void theWheelScrollsAMonthANotch();
    void rightToLeftReadsFromTheRight_data();
    void rightToLeftReadsFromTheRight();
};

void MonthCalendarTest::cleanup() {
    // useLanguage is process-wide, so English goes back after every test. That way no test's
    // catalogue or default locale depends on which test ran before it.
    useLanguage(QLocale(QStringLiteral("en_US")));
}

void MonthCalendarTest::startsOnTodayWithTheWindowSize() {
    auto cal = makeCalendar();
    // The sizes here and below are worked out for this face's metrics: another face that
    // fontconfig put in its place would fail them for no fault of the calendar's.
    QCOMPARE(QFontInfo(cal->font()).family(), calendarFont().family());
    // setClock replaces the calendar's own reading of the date, so today is the fixed 15 December
    // 2026.
    QCOMPARE(cal->today(), fixedToday());
    // For this font the size hint is exactly the window's 162 x 143, and the focus policy lets
    // only a click give the focus (see clickGivesTheFocus).
    QCOMPARE(cal->sizeHint(), QSize(162, 143));
    QCOMPARE(cal->focusPolicy(), Qt::ClickFocus);
    // The day before or after the calendar read the clock: the test may cross midnight.
    const QDate before = QDate::currentDate();
    // This one is built without setClock, so it reads the system date, and its page is that date's
    // month from the 1st.
    MonthCalendar fresh;
    const QDate after = QDate::currentDate();
    QVERIFY2(fresh.date() == before || fresh.date() == after,
             qPrintable(fresh.date().toString(Qt::ISODate)));
    QCOMPARE(fresh.shownMonth(), QDate(fresh.date().year(), fresh.date().month(), 1));
}

void MonthCalendarTest::setDateKeepsWhatItCannotShow() {
    auto cal = makeCalendar();
    // Moving from today to 1 January 2004 emits dateChanged once.
    QSignalSpy changed(cal.get(), &MonthCalendar::dateChanged);
    cal->setDate(QDate(2004, 1, 1));
    QCOMPARE(changed.count(), 1);
    // Four dates are refused in turn: the day before the range, a null date, year 10000 and year
    // 1. Each leaves the date and page as they were, and none emits, since the count below is
    // still 1.
    for (QDate refused : {QDate(1752, 9, 13), QDate(), QDate(10000, 1, 1), QDate(1, 1, 1)}) {
        cal->setDate(refused);
        QCOMPARE(cal->date(), QDate(2004, 1, 1));
        QCOMPARE(cal->shownMonth(), QDate(2004, 1, 1));
    }
    // Setting the date already selected emits nothing.
    cal->setDate(QDate(2004, 1, 1));
    QCOMPARE(changed.count(), 1);

    // 14 September 1752 is the first day accepted and the 13th is refused. 31 December 9999 is the
    // last day accepted, and each end shows its own month.
    QVERIFY(!MonthCalendar::isDateInRange(QDate(1752, 9, 13)));
    cal->setDate(QDate(1752, 9, 14));
    QCOMPARE(cal->date(), QDate(1752, 9, 14));
    QCOMPARE(cal->shownMonth(), QDate(1752, 9, 1));
    cal->setDate(QDate(9999, 12, 31));
    QCOMPARE(cal->date(), QDate(9999, 12, 31));
    QCOMPARE(cal->shownMonth(), QDate(9999, 12, 1));
}

void MonthCalendarTest::arrowsStopAtTheRange() {
    auto cal = makeCalendar();
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    const MonthLayout &layout = layoutOf(*cal);

    cal->setDate(QDate(1752, 10, 5));
    // From 5 October 1752 the previous arrow shows September, where the 5th is out of range. The
    // date therefore moves up to the 14th, the first day that can be taken.
    click(*cal, layout.previousArrow.center());
    QCOMPARE(cal->shownMonth(), QDate(1752, 9, 1));
    QCOMPARE(cal->date(), QDate(1752, 9, 14));
    // No month comes before September 1752, so a second click changes nothing.
    click(*cal, layout.previousArrow.center());
    QCOMPARE(cal->date(), QDate(1752, 9, 14));
    // The days before the range are shown, but cannot be taken.
    click(*cal, centreOf(*cal, QDate(1752, 9, 10)));
    QCOMPARE(cal->date(), QDate(1752, 9, 14));

    // 30 November 9999 goes on to 30 December. There is no page past December 9999, so the next
    // click is ignored.
    cal->setDate(QDate(9999, 11, 30));
    click(*cal, layout.nextArrow.center());
    QCOMPARE(cal->date(), QDate(9999, 12, 30));
    click(*cal, layout.nextArrow.center());
    QCOMPARE(cal->date(), QDate(9999, 12, 30));
    QCOMPARE(cal->shownMonth(), QDate(9999, 12, 1));
}

void MonthCalendarTest::mouseSelectsDaysAndScrolls() {
    auto cal = makeCalendar();
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    const MonthLayout &layout = layoutOf(*cal);

    cal->setDate(QDate(2004, 1, 15));
    // A click on a day of the shown month takes it, and the page stays.
    click(*cal, centreOf(*cal, QDate(2004, 1, 20)));
    QCOMPARE(cal->date(), QDate(2004, 1, 20));
    QCOMPARE(cal->shownMonth(), QDate(2004, 1, 1));

    // A trailing day brings its month along.
    click(*cal, layout.cells[0].center());
    // Cell 0 held 28 December 2003. 1 January 2004 is a Thursday, so a Sunday-first page starts
    // four days before it.
    QCOMPARE(cal->date(), QDate(2003, 12, 28));
    QCOMPARE(cal->shownMonth(), QDate(2003, 12, 1));

    // The arrows take the selection to the same day of the next or previous month.
    click(*cal, layout.nextArrow.center());
    // From 28 December the next arrow gives 28 January.
    QCOMPARE(cal->shownMonth(), QDate(2004, 1, 1));
    QCOMPARE(cal->date(), QDate(2004, 1, 28));
    cal->setDate(QDate(2004, 1, 31));
    click(*cal, layout.nextArrow.center());
    // 2004's February has no 31st, so the date becomes the 29th. Going back keeps the 29th rather
    // than returning to the 31st.
    QCOMPARE(cal->date(), QDate(2004, 2, 29));
    click(*cal, layout.previousArrow.center());
    QCOMPARE(cal->date(), QDate(2004, 1, 29));

    // Weekday names do nothing; the right button only offers its menu.
    click(*cal, layout.weekdayCells[2].center());
    // The right button over the 5th opens the today menu without taking the 5th. The menu is
    // hidden again, and the date is still the 29th.
    QTest::mouseClick(cal.get(), Qt::RightButton, Qt::NoModifier,
                      centreOf(*cal, QDate(2004, 1, 5)));
    QVERIFY(todayMenu(*cal) && todayMenu(*cal)->isVisible());
    todayMenu(*cal)->hide();
    QCOMPARE(cal->date(), QDate(2004, 1, 29));

    // The today line goes back to today.
    click(*cal, layout.todayRect.center());
    // The today line selects the clock's day and turns the page to December 2026.
    QCOMPARE(cal->date(), fixedToday());
    QCOMPARE(cal->shownMonth(), QDate(2026, 12, 1));
}

void MonthCalendarTest::keyboardMovesTheSelection_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("to");

    // Each key moves one day, seven days or one month, across month and year ends. PageDown and
    // PageUp keep the day of the month where it exists and take the month's last day otherwise, so
    // 31 January becomes 29 February.
    QTest::newRow("Right into the next month")
        << QDate(2004, 1, 31) << int(Qt::Key_Right) << QDate(2004, 2, 1);
    QTest::newRow("Left") << QDate(2004, 3, 1) << int(Qt::Key_Left) << QDate(2004, 2, 29);
    QTest::newRow("Down") << QDate(2004, 1, 29) << int(Qt::Key_Down) << QDate(2004, 2, 5);
    QTest::newRow("Up") << QDate(2004, 1, 3) << int(Qt::Key_Up) << QDate(2003, 12, 27);
    QTest::newRow("PageDown to a shorter month")
        << QDate(2004, 1, 31) << int(Qt::Key_PageDown) << QDate(2004, 2, 29);
    QTest::newRow("PageUp") << QDate(2004, 3, 31) << int(Qt::Key_PageUp) << QDate(2004, 2, 29);
    QTest::newRow("Home") << QDate(2004, 2, 17) << int(Qt::Key_Home) << QDate(2004, 2, 1);
    QTest::newRow("End") << QDate(2004, 2, 17) << int(Qt::Key_End) << QDate(2004, 2, 29);
    // At the ends of the range, a move that would leave it stops on the first or last day. For
    // example, Up from 16 September 1752 would give the 9th, so it gives the 14th instead. A page
    // move with no month beyond does nothing.
    QTest::newRow("Left at the first day")
        << QDate(1752, 9, 14) << int(Qt::Key_Left) << QDate(1752, 9, 14);
    QTest::newRow("Up stops at the first day")
        << QDate(1752, 9, 16) << int(Qt::Key_Up) << QDate(1752, 9, 14);
    QTest::newRow("Home stops at the first day")
        << QDate(1752, 9, 20) << int(Qt::Key_Home) << QDate(1752, 9, 14);
    QTest::newRow("PageUp in the first month")
        << QDate(1752, 9, 20) << int(Qt::Key_PageUp) << QDate(1752, 9, 20);
    QTest::newRow("Right at the last day")
        << QDate(9999, 12, 31) << int(Qt::Key_Right) << QDate(9999, 12, 31);
    QTest::newRow("Down stops at the last day")
        << QDate(9999, 12, 28) << int(Qt::Key_Down) << QDate(9999, 12, 31);
    QTest::newRow("PageDown in the last month")
        << QDate(9999, 12, 5) << int(Qt::Key_PageDown) << QDate(9999, 12, 5);
    QTest::newRow("End in the last month")
        << QDate(9999, 12, 5) << int(Qt::Key_End) << QDate(9999, 12, 31);
}

void MonthCalendarTest::keyboardMovesTheSelection() {
    QFETCH(QDate, from);
    QFETCH(int, key);
    QFETCH(QDate, to);
    auto cal = makeCalendar();
    // The key is sent straight to the widget, so the calendar needs no window or focus here.
    cal->setDate(from);
    QTest::keyClick(cal.get(), Qt::Key(key));
    QCOMPARE(cal->date(), to);
    // The page always follows the date to its month.
    QCOMPARE(cal->shownMonth(), QDate(to.year(), to.month(), 1));
}

void MonthCalendarTest::clickGivesTheFocus() {
    QWidget window;
    // A focusable sibling in the same window, so the focus starts somewhere other than the
    // calendar.
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    auto *cal = new MonthCalendar(&window);
    cal->setFont(calendarFont());
    cal->setGeometry(0, 20, 162, 143);
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // Tab from the sibling does not land on the calendar, whose policy takes the focus only by a
    // click.
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(!cal->hasFocus());

    cal->setDate(QDate(2004, 1, 15));
    // The click selects the 16th and also gives the focus. Down, sent to whatever has the focus,
    // then moves a week on, to the 23rd.
    click(*cal, centreOf(*cal, QDate(2004, 1, 16)));
    QVERIFY(cal->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(cal->date(), QDate(2004, 1, 23));
}

void MonthCalendarTest::weekStartsOnTheLocalesDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("firstDayOfWeek");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QDate>("fourWeekFebruary");

    // The first day is a Qt::DayOfWeek number, with 7 for Sunday and 1 for Monday. February 2015
    // starts on a Sunday and February 2010 on a Monday, so each one's 28 days fill exactly four
    // rows of a page starting on that day.
    QTest::newRow("en_US") << "en_US" << 7 << "Su" << QDate(2015, 2, 1);
    QTest::newRow("ja_JP") << "ja_JP" << 7 << "日" << QDate(2015, 2, 1);
    QTest::newRow("de_DE") << "de_DE" << 1 << "Mo" << QDate(2010, 2, 1);
    QTest::newRow("en_GB") << "en_GB" << 1 << "Mo" << QDate(2010, 2, 1);
}

void MonthCalendarTest::weekStartsOnTheLocalesDay() {
    QFETCH(QString, locale);
    QFETCH(int, firstDayOfWeek);
    QFETCH(QString, firstName);
    QFETCH(QDate, fourWeekFebruary);
    auto cal = makeCalendar(locale);
    QCOMPARE(int(gridOf(*cal).firstDayOfWeek()), firstDayOfWeek);
    QCOMPARE(cal->weekdayName(0), firstName);

    // Four weeks of February between a week of January and a week of March.
    cal->setDate(fourWeekFebruary);
    // Even so the page opens with a whole week of January, since the first cell is seven days
    // before the 1st. Cells 0 to 6 are January's, 7 to 34 hold February's 28 days, and March
    // starts at 35.
    QCOMPARE(gridOf(*cal).firstDate(), fourWeekFebruary.addDays(-7));
    QVERIFY(gridOf(*cal).isTrailing(6));
    QVERIFY(!gridOf(*cal).isTrailing(7));
    QVERIFY(!gridOf(*cal).isTrailing(34));
    QVERIFY(gridOf(*cal).isTrailing(35));
}

void MonthCalendarTest::accessibleTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("nextDayDescription");
    QTest::addColumn<QString>("nextMonthName");

    // The title, which is also the accessible name, gives month and year in the locale's order.
    // The description is the selected day's long date.
    QTest::newRow("en_US") << "en_US"
                           << "January 2004"
                           << "Thursday, January 1, 2004"
                           << "Friday, January 2, 2004"
                           << "February 2004";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2004年1月"
                           << "2004年1月1日木曜日"
                           << "2004年1月2日金曜日"
                           << "2004年2月";
}

void MonthCalendarTest::accessibleTexts() {
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, nextDayDescription);
    QFETCH(QString, nextMonthName);
    auto cal = makeCalendar(locale);
    cal->setDate(QDate(2004, 1, 1));
    QCOMPARE(cal->titleText(), name);
    QCOMPARE(cal->accessibleName(), name);
    QCOMPARE(cal->accessibleDescription(), description);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cal.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);

    // Right changes only the description, to the next day. PageDown turns the page, and the name
    // changes with it.
    QTest::keyClick(cal.get(), Qt::Key_Right);
    QCOMPARE(accessible->text(QAccessible::Description), nextDayDescription);
    QTest::keyClick(cal.get(), Qt::Key_PageDown);
    QCOMPARE(accessible->text(QAccessible::Name), nextMonthName);
}

void MonthCalendarTest::localeChangeRewritesEverything() {
    auto cal = makeCalendar();
    cal->setDate(QDate(2026, 12, 1));
    QCOMPARE(cal->titleText(), QStringLiteral("December 2026"));
    // In English the today line uses the numeric month/day/year date.
    QCOMPARE(cal->todayText(), QStringLiteral("Today: 12/15/2026"));
    // The desktop turns German: its locale, then our catalogue.
    useLanguage(QLocale(QStringLiteral("de_DE")));
    // setLocale is applied to the widget itself, after the default locale and catalogue have
    // changed. The title, accessible texts, today word and date format, week start and weekday
    // names all follow it.
    cal->setLocale(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(cal->titleText(), QStringLiteral("Dezember 2026"));
    QCOMPARE(cal->accessibleName(), QStringLiteral("Dezember 2026"));
    QCOMPARE(cal->accessibleDescription(), QStringLiteral("Dienstag, 1. Dezember 2026"));
    QCOMPARE(cal->todayText(), QStringLiteral("Heute: 15.12.2026"));
    QCOMPARE(gridOf(*cal).firstDayOfWeek(), Qt::Monday);
    QCOMPARE(cal->weekdayName(0), QStringLiteral("Mo"));

    // A bigger font makes a bigger calendar.
    QFont big = calendarFont();
    // At twice the pixel size the size hint grows from 162 x 143 to more than 300 x 250.
    big.setPixelSize(24);
    cal->setFont(big);
    QVERIFY(cal->sizeHint().width() > 300);
    QVERIFY(cal->sizeHint().height() > 250);
}

void MonthCalendarTest::todayFollowsTheClock() {
    auto cal = makeCalendar();
    QDate today = fixedToday();
    // The clock is a lambda returning the captured local, so moving `today` on a day changes what
    // the clock returns but not what the calendar holds.
    cal->setClock([&today] { return today; });
    today = today.addDays(1);
    // The calendar keeps the day it last read. It shows 15 December until updateToday reads the
    // clock again.
    QCOMPARE(cal->today(), fixedToday());
    const QDateTime before = QDateTime::currentDateTime();
    cal->updateToday();
    QCOMPARE(cal->today(), QDate(2026, 12, 16));
    QCOMPARE(cal->todayText(), QStringLiteral("Today: 12/16/2026"));

    // The re-reading is due at the next local midnight.
    auto *timer = cal->findChild<QTimer *>();
    // This is the calendar's only QTimer child, a single-shot timer left running after
    // updateToday.
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    const int remaining = timer->remainingTime();
    const QDateTime after = QDateTime::currentDateTime();
    // It was set and read between `before` and `after`, which may lie on either side of a
    // midnight: it is due at the midnight after one of them.
    const auto midnightAfter = [](const QDateTime &t) {
        return QDateTime(t.date().addDays(1), QTime(0, 0));
    };
    // For example, with the timer set at 10:00 and 14 h remaining, `before` plus the remaining
    // time is midnight, within a second of the midnight after `after`. The next check bounds it
    // from below in the same way, with the same second of slack for the time between the calls.
    QVERIFY(before.addMSecs(remaining) <= midnightAfter(after).addMSecs(1000));
    QVERIFY(after.addMSecs(remaining) >= midnightAfter(before).addMSecs(-1000));
}

void MonthCalendarTest::repaintsOnlyWhenSomethingChanged() {
    auto cal = makeCalendar();
    cal->setDate(QDate(2004, 1, 1));
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    PaintCounter counter;
    // The filter is installed after the first paint, and pending events are flushed, so only
    // paints caused below are counted.
    cal->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;

    // Setting the same date and the same colours again must not schedule a paint.
    cal->setDate(QDate(2004, 1, 1));
    cal->setColours(windowColors());
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    cal->setDate(QDate(2005, 1, 1));
    QCoreApplication::processEvents();
    // A new date repaints, and only once.
    QCOMPARE(counter.paints, 1);
}

void MonthCalendarTest::rendersTheWindowColours() {
    auto cal = makeCalendar();
    // The 28th is selected while today is the 15th, so the selection box and the today ring are in
    // different cells.
    cal->setDate(QDate(2026, 12, 28));
    const QImage image = cal->grab().toImage();
    const MonthLayout &l = layoutOf(*cal);

    // Navy title on the silver band.
    QCOMPARE(colourAt(image, l.titleTextRect.topLeft()), kSilver);
    // The title text box's corner still shows the band's silver, so the navy counted here is the
    // text itself. The arrows need only a few navy pixels each.
    QVERIFY(pixelsNear(image, l.titleTextRect, kNavy) > 20);
    QVERIFY(pixelsNear(image, l.previousArrow, kNavy) > 5);
    QVERIFY(pixelsNear(image, l.nextArrow, kNavy) > 5);

    // Silver weekday names and rule on black.
    QCOMPARE(colourAt(image, l.weekdayCells[0].topLeft()), kBlack);
    // The weekday name's corner is black and its ink silver, and the rule is silver at its centre.
    QVERIFY(pixelsNear(image, l.weekdayCells[0], kSilver) > 5);
    QCOMPARE(colourAt(image, l.rule.center()), kSilver);

    // Silver days of the month, navy days of the neighbours, on black.
    const QRect day10 = l.cells[gridOf(*cal).cellOf(QDate(2026, 12, 10))];
    QCOMPARE(colourAt(image, day10.topLeft()), kBlack);
    QVERIFY(pixelsNear(image, day10, kSilver) > 10);
    // December 2026 starts on a Tuesday, so cell 0 is Sunday 29 November, a day of the month
    // before, whose ink is navy.
    QVERIFY(gridOf(*cal).isTrailing(0));
    QCOMPARE(colourAt(image, l.cells[0].topLeft()), kBlack);
    QVERIFY(pixelsNear(image, l.cells[0], kNavy) > 10);

    // The selected day is a silver box with a black number.
    const QRect selected = l.cells[gridOf(*cal).cellOf(QDate(2026, 12, 28))];
    // One pixel in from the corner lies inside the selection box. The black number on silver is
    // antialiased, so its ink is counted with the wide tolerance of 96.
    QCOMPARE(colourAt(image, selected.topLeft() + QPoint(1, 1)), kSilver);
    QVERIFY(pixelsNear(image, selected, kBlack, 96) > 5);

    // The today line on the month's colours, silver on black, the back colour only around
    // the month.
    const QColor back = cal->palette().color(QPalette::Base);
    // The widget's corner, and the left edge at the today line's height, show the palette's Base.
    // The today line's own box has no pixel within 10 of it.
    QCOMPARE(colourAt(image, QPoint(0, 0)), back);
    QCOMPARE(colourAt(image, QPoint(0, l.todayRect.center().y())), back);
    QCOMPARE(colourAt(image, l.todayRect.topRight()), kBlack);
    QCOMPARE(colourAt(image, l.todayTextRect.topRight()), kBlack);
    QVERIFY(pixelsNear(image, l.todayTextRect, kSilver) > 20);
    QCOMPARE(pixelsNear(image, l.todayRect, back, 10), 0);
}

void MonthCalendarTest::todayRingTakesItsColourFromTheSet_data() {
    // An invalid colour selects the desktop's colour set, whose ring is expected in pure red. A
    // valid colour replaces only the ring in the window's set.
    QTest::addColumn<QColor>("set");
    QTest::addColumn<QColor>("painted");
    QTest::newRow("the desktop's colours: the common control's red")
        << QColor() << QColor(255, 0, 0);
    QTest::newRow("set") << QColor(0, 160, 0) << QColor(0, 160, 0);
}

void MonthCalendarTest::todayRingTakesItsColourFromTheSet() {
    QFETCH(QColor, set);
    QFETCH(QColor, painted);
    auto cal = makeCalendar();
    design::CalendarColours colours = design::kDesktopCalendarColours;
    if (set.isValid()) {
        colours = windowColors();
        // Colour::rgb takes 8-bit channels, so each channel of the QColor is narrowed to
        // std::uint8_t.
        colours.todayRing = design::Colour::rgb(std::uint8_t(set.red()), std::uint8_t(set.green()),
                                                std::uint8_t(set.blue()));
    }
    cal->setColours(colours);
    cal->setDate(QDate(2026, 12, 28));
    const QImage image = cal->grab().toImage();
    const MonthLayout &l = layoutOf(*cal);
    // Around today in the grid and before the today line.
    const QRect today = l.cells[gridOf(*cal).cellOf(fixedToday())];
    // The ring is drawn in today's cell and as a mark before the today line. The tolerance of 90
    // lets antialiased edge pixels count.
    QVERIFY(pixelsNear(image, today, painted, 90) > 10);
    QVERIFY(pixelsNear(image, l.todayMarkRect, painted, 90) > 10);
}

void MonthCalendarTest::samePictureAtTwiceThePixels() {
    auto cal = makeCalendar(QStringLiteral("ja_JP"));
    cal->setDate(QDate(2026, 12, 1));
    const QImage once = cal->grab().toImage();
    // Twice the grab's ratio, so the second image has double the pixels in each direction.
    const qreal ratio = once.devicePixelRatio() * 2;
    QImage twice(QSize(162, 143) * ratio, QImage::Format_ARGB32_Premultiplied);
    twice.setDevicePixelRatio(ratio);
    // render paints at the target image's pixel ratio, so the same layout comes out with twice the
    // pixels.
    cal->render(&twice);

    const MonthLayout &l = layoutOf(*cal);
    const QDate plainDay(2026, 12, 10);
    for (QPoint p : {QPoint(0, 0), l.titleTextRect.topLeft(), l.weekdayCells[3].topLeft(),
                     l.rule.center(), l.cells[gridOf(*cal).cellOf(plainDay)].topLeft(),
                     l.cells[gridOf(*cal).cellOf(QDate(2026, 12, 1))].topLeft() + QPoint(1, 1),
                     l.todayRect.topRight()}) {
        // colourAt samples the pixel under the middle of each device-independent point, so flat
        // areas must match exactly. These are the background, band, weekday row, rule, a plain
        // day, the selected 1st's box and the today line.
        QCOMPARE(colourAt(twice, p), colourAt(once, p));
    }
    // The same title, twice as big.
    const QRect small = inkBox(once, l.titleTextRect, kNavy);
    // inkBox widths are in image pixels, so the title at the double ratio is about twice as wide.
    // The allowances grow with the grab's ratio: 4 pixels for the width and 3 for the centre at
    // ratio 1.
    const QRect big = inkBox(twice, l.titleTextRect, kNavy);
    QVERIFY(!small.isEmpty());
    QVERIFY2(std::abs(big.width() - 2 * small.width()) <= 4 * once.devicePixelRatio(),
             qPrintable(QStringLiteral("%1 vs %2").arg(big.width()).arg(small.width())));
    QVERIFY(std::abs(big.center().x() - 2 * small.center().x()) <= 3 * once.devicePixelRatio());
}

void MonthCalendarTest::everyTextFits_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("december");
    QTest::addColumn<QString>("todayLine");

    // Each expected today line is the localized word plus the locale's numeric date. The French
    // one has a no-break space before its colon.
    QTest::newRow("en_US") << "en_US"
                           << "December 2026"
                           << "Today: 12/15/2026";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2026年12月"
                           << "今日: 2026/12/15";
    QTest::newRow("de_DE") << "de_DE"
                           << "Dezember 2026"
                           << "Heute: 15.12.2026";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "décembre 2026"
                           << "Aujourd'hui\u00a0: 15/12/2026";
    // Hangul, in the Korean face Korean desktops have, and a language Qt has no catalogue for.
    QTest::newRow("ko_KR") << "ko_KR"
                           << "2026년 12월"
                           << "오늘: 2026. 12. 15.";
    // Swedish's numeric date runs year-month-day.
    QTest::newRow("sv_SE") << "sv_SE"
                           << "december 2026"
                           << "I dag: 2026-12-15";
}

void MonthCalendarTest::everyTextFits() {
    QFETCH(QString, locale);
    QFETCH(QString, december);
    QFETCH(QString, todayLine);
    auto cal = makeCalendar(locale);
    // todayText is checked once. The loop below then shows each month of 2026, so every month's
    // name passes through the title.
    QCOMPARE(cal->todayText(), todayLine);
    for (int month = 1; month <= 12; ++month) {
        cal->setDate(QDate(2026, month, 28));
        if (month == 12) {
            QCOMPARE(cal->titleText(), december);
        }
        // textItems gives each painted text with its font, box and strike. The text's advance plus
        // the strike must fit the box's width, the line height its height, and each box the 162 x
        // 143 widget.
        for (const TextItem &item : textItems(*cal)) {
            const QFontMetrics metrics(item.font);
            QVERIFY(!item.text.isEmpty());
            QVERIFY2(metrics.horizontalAdvance(item.text) + item.strike <= item.box.width() &&
                         metrics.height() <= item.box.height(),
                     qPrintable(item.text));
            QVERIFY(QRect(0, 0, 162, 143).contains(item.box));
        }
    }
}

// How much ink of `ink` on `paper` the pixels of `box` hold, in device-independent pixels:
// a pixel of `ink` counts 1, one of `paper` 0, those between in proportion.
double inkIn(const QImage &image, const QRect &box, const QColor &ink, const QColor &paper) {
    // Each pixel counts its distance from the paper over the full ink-to-paper distance, capped at
    // 1. Navy on silver is 192 apart, so a pixel 96 from silver counts 0.5. Dividing by the ratio
    // squared turns image pixels into device-independent ones, so totals at ratios 1, 2 and 3 can
    // be compared.
    const qreal ratio = image.devicePixelRatio();
    const double full = colourDistance(ink, paper);
    double amount = 0;
    for (int y = int(box.top() * ratio); y < int((box.bottom() + 1) * ratio); ++y) {
        for (int x = int(box.left() * ratio); x < int((box.right() + 1) * ratio); ++x) {
            const double away = colourDistance(image.pixelColor(x, y), paper);
            amount += std::min(1.0, away / full);
        }
    }
    return amount / (ratio * ratio);
}

// `text` written plainly in `font`, the ink it leaves, at a pixel ratio.
double plainInk(const QString &text, const QFont &font, qreal ratio, const QColor &ink,
                const QColor &paper) {
    // A 200 x 30 scratch image filled with the paper colour. The text is drawn from x 2 on a
    // baseline at y 20, in the font as given and not made bold.
    QImage image((QSizeF(200, 30) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(paper);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QPoint(2, 20), text);
    p.end();
    return inkIn(image, QRect(0, 0, 200, 30), ink, paper);
}

QImage renderAt(MonthCalendar &calendar, qreal ratio) {
    // render paints the calendar into an image of its size at any pixel ratio, without showing it.
    QImage image((QSizeF(calendar.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    calendar.render(&image);
    return image;
}

void MonthCalendarTest::boldLinesKeepTheirWeightAtEveryScale_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("ja_JP") << "ja_JP";
}

void MonthCalendarTest::boldLinesKeepTheirWeightAtEveryScale() {
    // The title and the today line are bold: at every pixel ratio they leave clearly more ink
    // than the same text written plainly, and about the same more.
    QFETCH(QString, locale);
    auto cal = makeCalendar(locale);
    cal->setDate(QDate(2026, 9, 1));
    const MonthLayout l = layoutOf(*cal);
    QList<double> weights;
    for (qreal ratio : {1.0, 2.0, 3.0}) {
        const QImage image = renderAt(*cal, ratio);
        // Each value is the bold text's ink over the same text's plain ink, so 1.35 means at least
        // 35% more ink.
        const double title = inkIn(image, l.titleTextRect, kNavy, kSilver) /
                             plainInk(cal->titleText(), cal->font(), ratio, kNavy, kSilver);
        const double today = inkIn(image, l.todayTextRect, kSilver, kBlack) /
                             plainInk(cal->todayText(), cal->font(), ratio, kSilver, kBlack);
        QVERIFY2(title > 1.35 && today > 1.35,
                 qPrintable(QStringLiteral("at %1x: title %2, today %3 times the plain ink")
                                .arg(ratio)
                                .arg(title)
                                .arg(today)));
        // Only the title's values are kept, and each must lie within 0.2 of the value at 1x.
        weights << title;
    }
    for (double weight : weights) {
        QVERIFY2(std::abs(weight - weights.front()) < 0.2, qPrintable(QString::number(weight)));
    }
}

void MonthCalendarTest::nothingExtraIsBuiltBeforeItIsUsed() {
    auto cal = makeCalendar();
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    // The menus and the year spin box are made only on first use, so a shown calendar has none of
    // them yet.
    QVERIFY(!monthMenu(*cal));
    QVERIFY(!todayMenu(*cal));
    QVERIFY(!yearSpinBox(*cal));
    QVERIFY(cal->findChildren<QObject *>().size() <= 1); // the midnight timer
}

// Rows for monthMenuShowsTheChosenMonth: one locale column, with each row named after its locale.
void addLocaleRows() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("ja_JP") << "ja_JP";
}

void MonthCalendarTest::titleFieldsWhereTheyAreWritten_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("monthOnTheLeft");
    QTest::newRow("en_US") << "en_US" << true;
    // In Japanese the title is written year first, so the month field stands at the right.
    QTest::newRow("ja_JP year first") << "ja_JP" << false;
    // Right to left: the month, written first, stands at the right.
    QTest::newRow("he_IL") << "he_IL" << false;
    QTest::newRow("ar_EG") << "ar_EG" << false;
    QTest::newRow("fa_IR") << "fa_IR" << false;
}

void MonthCalendarTest::titleFieldsWhereTheyAreWritten() {
    QFETCH(QString, locale);
    QFETCH(bool, monthOnTheLeft);
    auto cal = makeCalendar(locale);
    cal->setDate(QDate(2026, 1, 15));
    const QRect month = cal->titleMonthRect();
    const QRect year = cal->titleYearRect();
    QVERIFY(!month.isEmpty() && !year.isEmpty());
    // The two fields are separate areas. Which one is at the left follows the order they are
    // written in and the reading direction.
    QVERIFY(!month.intersects(year));
    QCOMPARE(month.center().x() < year.center().x(), monthOnTheLeft);
}

void MonthCalendarTest::monthMenuShowsTheChosenMonth_data() {
    addLocaleRows();
}

void MonthCalendarTest::monthMenuShowsTheChosenMonth() {
    QFETCH(QString, locale);
    auto cal = makeCalendar(locale);
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    cal->setDate(QDate(2004, 1, 31));

    // A click on the month name: the twelve months in the user's language.
    QVERIFY(!cal->titleMonthRect().intersects(cal->titleYearRect()));
    // The click on the month name must not land on the year, so the two rects were checked apart
    // first.
    click(*cal, cal->titleMonthRect().center());
    QMenu *menu = monthMenu(*cal);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction *> months = menu->actions();
    QCOMPARE(months.size(), 12);
    const QLocale names(locale);
    for (int m = 1; m <= 12; ++m) {
        // A standalone month name is the form a month takes on its own, which in some languages
        // differs from the form inside a date.
        QCOMPARE(months[m - 1]->text(), names.standaloneMonthName(m, QLocale::LongFormat));
    }
    QCOMPARE(months.front()->text(),
             locale == "ja_JP" ? QStringLiteral("1月") : QStringLiteral("January"));
    // The shown month is the menu's active item, so the keys start from it.
    QCOMPARE(menu->activeAction(), months[0]);
    // Readable as a menu with its items named.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::PopupMenu);
    QCOMPARE(accessible->childCount(), 12);
    QCOMPARE(accessible->child(1)->text(QAccessible::Name), months[1]->text());

    for (QAction *month : months) {
        QVERIFY(month->isEnabled());
    }

    // February keeps the day as far as it goes.
    months[1]->trigger();
    // trigger runs the action without closing the menu, so it is hidden by hand. The 31st became
    // the 29th of February 2004, and the year is untouched.
    menu->hide();
    QCOMPARE(cal->date(), QDate(2004, 2, 29));
    QCOMPARE(cal->date().year(), 2004);

    // From the keyboard: Alt+Down opens it at the month shown; Down and Enter take the next.
    QTest::keyClick(cal.get(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    // Now February is shown, so February is active. Down moves to March, and Return takes it,
    // keeping the 29th.
    QCOMPARE(menu->activeAction(), months[1]);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(cal->date(), QDate(2004, 3, 29));

    // In 1752 the months before September cannot be shown.
    cal->setDate(QDate(1752, 10, 1));
    // From October 1752, January to August lie wholly before 14 September 1752 and are disabled,
    // while September stays enabled.
    cal->showMonthMenu();
    QVERIFY(!months[7]->isEnabled());
    QVERIFY(months[8]->isEnabled());
    menu->hide();
}

void MonthCalendarTest::yearSpinBoxShowsTheChosenYear_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::newRow("en_US") << "en_US"
                           << "Year";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "年";
}

void MonthCalendarTest::yearSpinBoxShowsTheChosenYear() {
    QFETCH(QString, locale);
    QFETCH(QString, name);
    useLanguage(QLocale(locale));
    // The window holds the calendar and another focusable widget, so the focus has somewhere to go
    // when the spin box should close.
    QWidget window;
    auto *cal = new MonthCalendar(&window);
    cal->setFont(calendarFont());
    cal->setColours(windowColors());
    cal->setClock(fixedToday);
    cal->setGeometry(0, 0, 162, 143);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(0, 150, 50, 20);
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    cal->setDate(QDate(2004, 2, 29));

    // A click on the year puts a spin box of years in its place, with the keys.
    click(*cal, cal->titleYearRect().center());
    QSpinBox *spin = yearSpinBox(*cal);
    QVERIFY(spin);
    QVERIFY(spin->isVisible());
    QVERIFY(spin->hasFocus());
    // The spin box starts at the shown year, spans exactly the calendar's years from 1752 to 9999,
    // and sits inside the title.
    QCOMPARE(spin->value(), 2004);
    QCOMPARE(spin->minimum(), 1752);
    QCOMPARE(spin->maximum(), 9999);
    QVERIFY(layoutOf(*cal).titleRect.contains(spin->geometry()));
    QCOMPARE(spin->text(), QStringLiteral("2004"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    // The accessible name comes from the catalogue: "Year" or "年".
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->valueInterface());
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 2004);

    QTest::keyClick(spin, Qt::Key_Up);
    // Up gives 2005, which has no 29 February, so the date becomes the 28th. Two Downs then give
    // 2003, still on the 28th.
    QCOMPARE(cal->date(), QDate(2005, 2, 28));
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(cal->date(), QDate(2003, 2, 28));
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 2003);
    // Return closes the box and hands the focus back to the calendar.
    QTest::keyClick(spin, Qt::Key_Return);
    QVERIFY(!spin->isVisible());
    QVERIFY(cal->hasFocus());
    QCOMPARE(cal->date(), QDate(2003, 2, 28));

    // Escape closes it too, keeping the year chosen; so does a click elsewhere.
    QTest::keyClick(cal, Qt::Key_Up, Qt::AltModifier);
    // Alt+Up reopens the box and Up makes it 2004. Escape then leaves 28 February 2004, neither
    // restoring the 29th nor going back to 2003.
    QVERIFY(spin->isVisible());
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Escape);
    QVERIFY(!spin->isVisible());
    QCOMPARE(cal->date(), QDate(2004, 2, 28));
    QTest::keyClick(cal, Qt::Key_Up, Qt::AltModifier);
    QVERIFY(spin->isVisible());
    // Moving the focus to the other widget, as a click there would, closes the box and keeps the
    // year.
    other->setFocus(Qt::MouseFocusReason);
    QVERIFY(!spin->isVisible());
    QCOMPARE(cal->date(), QDate(2004, 2, 28));
}

void MonthCalendarTest::goToTodayFromTheContextMenu_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("item");
    QTest::newRow("en_US") << "en_US"
                           << "Go to today";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "今日へ移動";
}

void MonthCalendarTest::goToTodayFromTheContextMenu() {
    QFETCH(QString, locale);
    QFETCH(QString, item);
    auto cal = makeCalendar(locale);
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    cal->setDate(QDate(2004, 1, 15));

    // The right button, and the context event the window system may make of it.
    const QPoint at = centreOf(*cal, QDate(2004, 1, 20));
    // The press alone makes no context menu event, so one is sent as the window system would send
    // it. The 20th is not taken.
    QTest::mousePress(cal.get(), Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, cal->mapToGlobal(at));
    QApplication::sendEvent(cal.get(), &right);
    QMenu *menu = todayMenu(*cal);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The menu has one item, in the user's language, and assistive technology reads it under the
    // same name.
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), item);
    QCOMPARE(cal->date(), QDate(2004, 1, 15));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(accessible->role(), QAccessible::PopupMenu);
    QCOMPARE(accessible->child(0)->text(QAccessible::Name), item);
    // Return takes the item, which goes to the clock's 15 December 2026, page and all.
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(cal->date(), fixedToday());
    QCOMPARE(cal->shownMonth(), QDate(2026, 12, 1));

    // From the keyboard (the menu key): the same menu.
    cal->setDate(QDate(2004, 1, 15));
    // A keyboard context event at the widget's corner opens the same menu.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                          cal->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(cal.get(), &key);
    QTRY_VERIFY(menu->isVisible());
    // The item is triggered directly, so the menu is hidden by hand afterwards.
    menu->actions().front()->trigger();
    menu->hide();
    QCOMPARE(cal->date(), fixedToday());

    // And Shift+F10.
    cal->setDate(QDate(2004, 1, 15));
    // Shift+F10 is the other keyboard way to the menu.
    QTest::keyClick(cal.get(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(cal->date(), fixedToday());
}

void MonthCalendarTest::heldArrowGoesOnScrolling() {
    auto cal = makeCalendar();
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    cal->setDate(QDate(2004, 1, 31));
    const MonthLayout l = layoutOf(*cal);
    // Navy pixels of each arrow while unpressed, within 10 per channel. The pressed look must more
    // than double them.
    const int unpressedNavy = pixelsNear(cal->grab().toImage(), l.nextArrow, kNavy, 10);
    const int unpressedBack = pixelsNear(cal->grab().toImage(), l.previousArrow, kNavy, 10);

    // One month at once; the arrow looks pressed while held.
    QTest::mousePress(cal.get(), Qt::LeftButton, Qt::NoModifier, l.nextArrow.center());
    // The press itself moves a month, to February, before any repeat.
    QCOMPARE(cal->shownMonth(), QDate(2004, 2, 1));
    QVERIFY(pixelsNear(cal->grab().toImage(), l.nextArrow, kNavy, 10) > 2 * unpressedNavy);
    // The repeat is a timer of the calendar's own, running while an arrow is held.
    QTimer *repeat = arrowRepeatTimer(*cal);
    QVERIFY(repeat);
    QVERIFY(repeat->isActive());
    // The repeat interval that the waits below are built on.
    QCOMPARE(MonthCalendar::ArrowRepeatMs, 350);

    // Then on, a month at a time, for as long as it is held. A starved machine may run two
    // overdue repeats before a look, so April is where it gets to at least.
    QTRY_VERIFY(cal->shownMonth() >= QDate(2004, 4, 1));
    QTest::mouseRelease(cal.get(), Qt::LeftButton, Qt::NoModifier, l.nextArrow.center());
    // The release stops the timer at once.
    QVERIFY(!repeat->isActive());
    const QDate stopped = cal->shownMonth();
    // The 31st became February's 29th, and stays the 29th.
    QCOMPARE(cal->date(), QDate(stopped.year(), stopped.month(), 29));
    // Two intervals with the button up must bring no new month, and the arrow must be drawn as
    // before the press.
    QTest::qWait(2 * MonthCalendar::ArrowRepeatMs);
    QCOMPARE(cal->shownMonth(), stopped);
    QCOMPARE(pixelsNear(cal->grab().toImage(), l.nextArrow, kNavy, 10), unpressedNavy);

    // The back arrow likewise; it stops while the pointer is off it.
    QTest::mousePress(cal.get(), Qt::LeftButton, Qt::NoModifier, l.previousArrow.center());
    // The back arrow's press goes back one month at once.
    QCOMPARE(cal->shownMonth(), stopped.addMonths(-1));
    QVERIFY(pixelsNear(cal->grab().toImage(), l.previousArrow, kNavy, 10) > 2 * unpressedBack);
    // With the button still held but the pointer over a day cell, no repeat comes and the arrow
    // looks unpressed.
    QTest::mouseMove(cal.get(), l.cells[20].center());
    QTest::qWait(2 * MonthCalendar::ArrowRepeatMs);
    QCOMPARE(cal->shownMonth(), stopped.addMonths(-1));
    QCOMPARE(pixelsNear(cal->grab().toImage(), l.previousArrow, kNavy, 10), unpressedBack);
    // Released away from the arrow, the timer stays stopped.
    QTest::mouseRelease(cal.get(), Qt::LeftButton, Qt::NoModifier, l.cells[20].center());
    QVERIFY(!repeat->isActive());
}

void MonthCalendarTest::dayIsTakenWhenTheButtonIsLetGo() {
    auto cal = makeCalendar();
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    cal->setDate(QDate(2004, 1, 15));
    QSignalSpy changed(cal.get(), &MonthCalendar::dateChanged);
    const int cell10 = gridOf(*cal).cellOf(QDate(2004, 1, 10));
    const int cell13 = gridOf(*cal).cellOf(QDate(2004, 1, 13));
    const MonthLayout l = layoutOf(*cal);

    // The silver box of the selection is where the button holds a day, and only there.
    const auto boxedCells = [&] {
        const QImage image = cal->grab().toImage();
        QList<int> boxed;
        // All CellCount cells are scanned. A pixel one in from a cell's corner is silver only
        // inside a selection box.
        for (int cell = 0; cell < MonthCalendar::CellCount; ++cell) {
            if (colourAt(image, l.cells[cell].topLeft() + QPoint(1, 1)) == kSilver) {
                boxed.append(cell);
            }
        }
        return boxed;
    };
    const int cell15 = gridOf(*cal).cellOf(QDate(2004, 1, 15));
    // Before the press only the 15th, the selected day, is boxed.
    QCOMPARE(boxedCells(), QList<int>{cell15});

    QTest::mousePress(cal.get(), Qt::LeftButton, Qt::NoModifier, l.cells[cell10].center());
    // The press moves the box to the 10th but leaves the date unchanged and emits nothing.
    QCOMPARE(cal->date(), QDate(2004, 1, 15));
    QCOMPARE(boxedCells(), QList<int>{cell10});
    // The silver box follows the pointer over the days.
    QTest::mouseMove(cal.get(), l.cells[cell13].center());
    QCOMPARE(boxedCells(), QList<int>{cell13});
    const QImage held = cal->grab().toImage();
    // The 10th's corner is black again, and so is a point 8 pixels left of the 15th's centre.
    // While another day is held, the selected day shows no box.
    QCOMPARE(colourAt(held, l.cells[cell10].topLeft() + QPoint(1, 1)), kBlack);
    QCOMPARE(colourAt(held, centreOf(*cal, QDate(2004, 1, 15)) - QPoint(8, 0)), kBlack);
    QCOMPARE(changed.count(), 0);
    // Off the days it stays on the last one.
    QTest::mouseMove(cal.get(), l.weekdayCells[0].center());
    // Over the weekday names no day is under the pointer, so the box stays on the 13th.
    QCOMPARE(boxedCells(), QList<int>{cell13});
    QTest::mouseRelease(cal.get(), Qt::LeftButton, Qt::NoModifier, l.weekdayCells[0].center());
    // Released away from the days, the last day held is taken, with one dateChanged.
    QCOMPARE(cal->date(), QDate(2004, 1, 13));
    QCOMPARE(boxedCells(), QList<int>{cell13});
    QCOMPARE(changed.count(), 1);
    // Taken, the day no longer follows the pointer.
    QTest::mouseMove(cal.get(), l.cells[cell10].center());
    // With the button up, moving the pointer no longer moves the box.
    QCOMPARE(boxedCells(), QList<int>{cell13});
}

} // namespace

void MonthCalendarTest::theWheelScrollsAMonthANotch() {
    // As the Windows program's calendars: a notch away from the user goes back a month, the
    // selection with the page as a click on an arrow moves it; parts of a notch add up.
    auto cal = makeCalendar();
    cal->setDate(QDate(2026, 3, 31));
    // Sends a vertical wheel turn of `delta` eighths of a degree to the middle of the widget: 120
    // is one notch, and positive is away from the user.
    const auto turn = [&cal](int delta) {
        const QPointF at(cal->width() / 2.0, cal->height() / 2.0);
        QWheelEvent wheel(at, cal->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cal.get(), &wheel);
    };
    turn(120);
    // One notch away goes from 31 March 2026 back to February, whose last day is the 28th.
    QCOMPARE(cal->date(), QDate(2026, 2, 28));
    turn(-240);
    // Two notches towards the user go two months on, to 28 April, keeping the clamped day.
    QCOMPARE(cal->date(), QDate(2026, 4, 28));
    turn(-60);
    QCOMPARE(cal->date(), QDate(2026, 4, 28));
    turn(-60);
    // Of two half notches, the first moves nothing and the second completes a notch, moving one
    // month to 28 May.
    QCOMPARE(cal->date(), QDate(2026, 5, 28));
    // At the first month there is no month before.
    cal->setDate(QDate(1752, 9, 20));
    turn(120);
    // No month comes before September 1752, so the notch is ignored.
    QCOMPARE(cal->date(), QDate(1752, 9, 20));
}

void MonthCalendarTest::rightToLeftReadsFromTheRight_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("he_IL") << "he_IL";
    QTest::newRow("ar_EG") << "ar_EG";
}

void MonthCalendarTest::rightToLeftReadsFromTheRight() {
    // A page in a right-to-left language is read from the right, as the desktop's own
    // calendars are: the week starts at the right, the arrow at the right goes back, and the
    // today line starts at the right with its ring. The keys keep their meaning, but Left and
    // Right go the way they point.
    QFETCH(QString, locale);
    auto cal = makeCalendar(locale);
    cal->setLayoutDirection(Qt::RightToLeft);
    cal->setDate(QDate(2026, 12, 10));
    const int width = cal->width();

    // Column 0 still holds the locale's first weekday, and each next column stands left of the one
    // before. Column 0 and cell 0 lie in the rightmost seventh.
    QCOMPARE(cal->dayOfWeekAt(0), QLocale(locale).firstDayOfWeek());
    for (int column = 1; column < 7; ++column) {
        QVERIFY(cal->weekdayRect(column).right() < cal->weekdayRect(column - 1).left());
    }
    QVERIFY(cal->weekdayRect(0).right() > width * 6 / 7);
    QVERIFY(cal->cellRect(0).right() > width * 6 / 7);

    // The arrow at the right end points right and goes back a month; the one at the left end
    // points left and goes on.
    const QImage image = cal->grab().toImage();
    const QRect right = cal->arrowRect(MonthCalendar::Arrow::Previous);
    QVERIFY(right.left() > width / 2);
    // The right-hand arrow's box is split into halves. A triangle pointing right has its wide base
    // in the left half, so that half holds more navy.
    const QRect baseHalf(right.left(), right.top(), right.width() / 2, right.height());
    const QRect tipHalf(right.left() + right.width() / 2, right.top(),
                        right.width() - right.width() / 2, right.height());
    QVERIFY(pixelsNear(image, baseHalf, kNavy, 60) > pixelsNear(image, tipHalf, kNavy, 60));
    const int band = cal->arrowRect(MonthCalendar::Arrow::Next).center().y();
    // Six pixels from the right edge is the previous arrow, so December goes back to November.
    // Five from the left is the next arrow, and two clicks give January 2027.
    click(*cal, QPoint(width - 6, band));
    QCOMPARE(cal->shownMonth(), QDate(2026, 11, 1));
    click(*cal, QPoint(5, band));
    click(*cal, QPoint(5, band));
    QCOMPARE(cal->shownMonth(), QDate(2027, 1, 1));

    // A click at the right end of a week row takes the week's first day.
    cal->setDate(QDate(2026, 12, 10));
    // Walks on from Sunday 6 December 2026 to the locale's first weekday. For a Sunday start that
    // is the 6th itself.
    QDate weekStart(2026, 12, 6);
    while (weekStart.dayOfWeek() != QLocale(locale).firstDayOfWeek()) {
        weekStart = weekStart.addDays(1);
    }
    // Eight pixels in from the right edge, on that week's row, is the cell of the week's first
    // day.
    click(*cal, QPoint(width - 8, cal->cellRect(gridOf(*cal).cellOf(weekStart)).center().y()));
    QCOMPARE(cal->date(), weekStart);

    cal->setDate(QDate(2026, 12, 10));
    // Left goes a day on, to the 11th, and Right twice goes back to the 9th. PageUp and Down keep
    // their meaning, giving 9 November and then 16 November.
    QTest::keyClick(cal.get(), Qt::Key_Left);
    QCOMPARE(cal->date(), QDate(2026, 12, 11));
    QTest::keyClick(cal.get(), Qt::Key_Right);
    QTest::keyClick(cal.get(), Qt::Key_Right);
    QCOMPARE(cal->date(), QDate(2026, 12, 9));
    QTest::keyClick(cal.get(), Qt::Key_PageUp);
    QCOMPARE(cal->date(), QDate(2026, 11, 9));
    QTest::keyClick(cal.get(), Qt::Key_Down);
    QCOMPARE(cal->date(), QDate(2026, 11, 16));

    // The today line: its ring at the right, its words to the left of it.
    const QImage page = cal->grab().toImage();
    // The strip below the last row of cells holds the today line. The ring is found as pure red
    // ink and the words as silver, a little in from the edges.
    const QRect foot(0, cal->cellRect(41).bottom() + 1, width,
                     cal->height() - cal->cellRect(41).bottom() - 1);
    const QRect ring = inkBox(page, foot, QColor(255, 0, 0));
    const QRect words = inkBox(page, foot.adjusted(2, 0, -2, -1), kSilver);
    QVERIFY(!ring.isEmpty() && !words.isEmpty());
    // The ring is right of the words. Its right edge, converted back from image pixels, lies in
    // the rightmost seventh.
    QVERIFY2(ring.left() > words.right(), qPrintable(cal->todayText()));
    QVERIFY(ring.right() / page.devicePixelRatio() > width * 6 / 7);
}

} // namespace obrin::test

QTEST_MAIN(obrin::test::MonthCalendarTest)
#include "MonthCalendarTest.moc"
