// The calendar's mouse and key interactions in a real X server, with the pointer and the keys
// sent by xdotool: the menus pop up as real windows, a held button is held by the X server.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

#include "CalendarPieces.h"
#include "CalendarTestSupport.h"
#include "calendar/MonthCalendar.h"

namespace obrin::test {

namespace {

// Runs xdotool with `arguments`; true when it did its work.
bool xdotool(const QStringList &arguments) {
    // Waits at most ten seconds. It is false when xdotool could not start, ran past that time,
    // crashed or exited nonzero, so each step can be checked with QVERIFY.
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool moveTo(const QWidget &widget, QPoint point) {
    // xdotool moves the pointer in screen coordinates, so the widget point is mapped to the
    // desktop first.
    const QPoint at = widget.mapToGlobal(point);
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

bool clickAt(const QWidget &widget, QPoint point, int button = 1) {
    // xdotool clicks wherever the pointer already is, so the move comes first. Button numbers are
    // X's: 1 is the left button and 3 the right.
    return moveTo(widget, point) && xdotool({QStringLiteral("click"), QString::number(button)});
}

bool keys(const QStringList &names) {
    return xdotool(QStringList{QStringLiteral("key")} + names);
}

class CalendarX11Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void monthMenuWithTheMouse_data() { localeRows(); }
    void monthMenuWithTheMouse();
    void yearSpinBoxWithTheKeys_data() { localeRows(); }
    void yearSpinBoxWithTheKeys();
    void goToTodayWithTheRightButton_data();
    void goToTodayWithTheRightButton();
    void heldArrowRepeats();
    void dayTakenOnRelease();

private:
    static void localeRows() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("ja_JP") << "ja_JP";
    }
    void makeCalendar(const QString &locale);

    std::unique_ptr<MonthCalendar> cal_;
};

void CalendarX11Test::init() {
    // A test with no data function has a null or empty tag and gets an English calendar. Otherwise
    // the row's tag, as localeRows names it (such as "ja_JP"), is the locale.
    if (QTest::currentDataTag() == nullptr || QByteArray(QTest::currentDataTag()).isEmpty()) {
        makeCalendar(QStringLiteral("en_US"));
    } else {
        makeCalendar(QString::fromLatin1(QTest::currentDataTag()));
    }
}

void CalendarX11Test::cleanup() {
    // The calendar goes before the language is put back, so the next test starts from English with
    // no window of this one left on screen.
    cal_.reset();
    useLanguage(QLocale(QStringLiteral("en_US")));
}

void CalendarX11Test::makeCalendar(const QString &locale) {
    useLanguage(QLocale(locale));
    cal_ = std::make_unique<MonthCalendar>();
    cal_->setFont(calendarFont());
    cal_->setClock(fixedToday);
    cal_->setGeometry(100, 100, 162, 143);
    cal_->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal_.get()));
    // Keys from xdotool go to the active X window, so the calendar must be exposed and then active
    // before any key is sent.
    cal_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(cal_.get()));
    // This is the 31st of January in a leap year, so moving to February clamps it to the 29th.
    cal_->setDate(QDate(2004, 1, 31));
}

void CalendarX11Test::monthMenuWithTheMouse() {
    QVERIFY(clickAt(*cal_, cal_->titleMonthRect().center()));
    // The menu is a separate popup window that appears only once the event loop has handled the X
    // click, so it is polled for.
    QTRY_VERIFY(monthMenu(*cal_) && monthMenu(*cal_)->isVisible());
    QMenu &menu = *monthMenu(*cal_);
    QCOMPARE(menu.actions().size(), 12);
    // February: the 31st becomes the 29th.
    QVERIFY(clickAt(menu, menu.actionGeometry(menu.actions()[1]).center()));
    QTRY_COMPARE(cal_->date(), QDate(2004, 2, 29));
    QTRY_VERIFY(!menu.isVisible());
}

void CalendarX11Test::yearSpinBoxWithTheKeys() {
    QVERIFY(clickAt(*cal_, cal_->titleYearRect().center()));
    QTRY_VERIFY(yearSpinBox(*cal_) && yearSpinBox(*cal_)->hasFocus());
    QVERIFY(keys({QStringLiteral("Up"), QStringLiteral("Up")}));
    // Two Ups from 2004 give 2006. The date follows the spin box at once, before Return is
    // pressed.
    QTRY_COMPARE(cal_->date(), QDate(2006, 1, 31));
    QVERIFY(keys({QStringLiteral("Return")}));
    QTRY_VERIFY(!yearSpinBox(*cal_)->isVisible());
    QVERIFY(cal_->hasFocus());

    // The keyboard's way in: Alt+Up, then Down and Escape.
    QVERIFY(keys({QStringLiteral("alt+Up")}));
    QTRY_VERIFY(yearSpinBox(*cal_)->isVisible());
    QVERIFY(keys({QStringLiteral("Down"), QStringLiteral("Escape")}));
    QTRY_VERIFY(!yearSpinBox(*cal_)->isVisible());
    // Down took 2006 to 2005, and Escape closed the box but kept that year.
    QCOMPARE(cal_->date(), QDate(2005, 1, 31));
}

void CalendarX11Test::goToTodayWithTheRightButton_data() {
    localeRows();
}

void CalendarX11Test::goToTodayWithTheRightButton() {
    // Button 3 opens the today menu over a day cell without taking that day, as the check of the
    // 31st below shows.
    QVERIFY(clickAt(*cal_, layoutOf(*cal_).cells[20].center(), 3));
    QTRY_VERIFY(todayMenu(*cal_) && todayMenu(*cal_)->isVisible());
    QCOMPARE(todayMenu(*cal_)->actions().front()->text(),
             cal_->locale().language() == QLocale::Japanese ? QStringLiteral("今日へ移動")
                                                            : QStringLiteral("Go to today"));
    QCOMPARE(cal_->date(), QDate(2004, 1, 31));
    QVERIFY(keys({QStringLiteral("Return")}));
    QTRY_COMPARE(cal_->date(), fixedToday());
    // The menu key opens it too.
    cal_->setDate(QDate(2004, 1, 31));
    QVERIFY(keys({QStringLiteral("Menu")}));
    QTRY_VERIFY(todayMenu(*cal_)->isVisible());
    QVERIFY(keys({QStringLiteral("Return")}));
    QTRY_COMPARE(cal_->date(), fixedToday());
}

void CalendarX11Test::heldArrowRepeats() {
    const QRect arrow = layoutOf(*cal_).nextArrow;
    QVERIFY(moveTo(*cal_, arrow.center()));
    // With mousedown and no mouseup, the X server keeps the button held, so the calendar sees a
    // real held press.
    QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    // The repeat is a timer of the calendar's own, running while an arrow is held.
    QTRY_VERIFY(arrowRepeatTimer(*cal_) && arrowRepeatTimer(*cal_)->isActive());
    // The press itself gives February, so reaching April means at least two timer repeats have
    // come since.
    QTRY_VERIFY(cal_->shownMonth() >= QDate(2004, 4, 1));
    QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_VERIFY(!arrowRepeatTimer(*cal_)->isActive());
    const QDate stopped = cal_->shownMonth();
    QTest::qWait(3 * MonthCalendar::ArrowRepeatMs);
    QCOMPARE(cal_->shownMonth(), stopped);
}

void CalendarX11Test::dayTakenOnRelease() {
    const MonthLayout &l = layoutOf(*cal_);
    const int from = gridOf(*cal_).cellOf(QDate(2004, 1, 6));
    const int to = gridOf(*cal_).cellOf(QDate(2004, 1, 8));
    QVERIFY(moveTo(*cal_, l.cells[from].center()));
    QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    // The selection's box, in the desktop's highlight, is where the button holds a day.
    const auto boxed = [&](int cell) {
        // The pixel one in from the cell's corner lies inside the selection box. No colours are
        // set here, so the box is in the palette's Highlight.
        return colourAt(cal_->grab().toImage(), l.cells[cell].topLeft() + QPoint(1, 1)) ==
               cal_->palette().color(QPalette::Highlight);
    };
    QTRY_VERIFY(boxed(from));
    QVERIFY(moveTo(*cal_, l.cells[to].center()));
    QTRY_VERIFY(boxed(to) && !boxed(from));
    // While the button is held the box follows the pointer, but the selected date stays the 31st
    // until the release.
    QCOMPARE(cal_->date(), QDate(2004, 1, 31));
    QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTRY_COMPARE(cal_->date(), QDate(2004, 1, 8));
}

} // namespace

} // namespace obrin::test

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // The QApplication is made before the test object so widgets can be created. qExec runs each
    // slot between init and cleanup, once for every data row.
    obrin::test::CalendarX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "CalendarX11Test.moc"
