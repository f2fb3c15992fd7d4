#include "FormChecks.h"
#include "RecordingErrors.h"
#include "year/FakePorts.h"

#include "calendar/MonthCalendar.h"
#include "calendar/MonthCalendarTestPeer.h"
#include "window/CaptionPanel.h"
#include "window/DesignCalColors.h"
#include "window/FormDesign.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

using namespace obrin;
using namespace obrin::testing;

namespace {

// One window on a fixed today, with the beep and error box recorded.
struct Window {
    explicit Window(QDate today = QDate(2026, 12, 15)) {
        clock.date = runtime::EncodeDate(std::uint16_t(today.year()), std::uint16_t(today.month()),
                                         std::uint16_t(today.day()));
        form = std::make_unique<TForm1>(beep, clock, errors);
    }
    void showActive() {
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    bool showsYear(int year) const { return testing::showsYear(*form, year); }

    FakeBeep beep;
    FakeClock clock;
    RecordingErrors errors;
    std::unique_ptr<TForm1> form;
};

} // namespace

class Unit1Test : public QObject {
    Q_OBJECT

private slots:
    void startsOnTodaysYearBeforeTheFirstPaint();
    void calendarsDrawTheTodayTheYearLogicReads();
    void buildsTheDesign();
    void fontsAreTheDesignFaceAtItsHeights();
    void startsWithTheYearBoxFocusedAndSelected();
    void typingFollowsYearsOf1000AndMore();
    void buttonsStepTheYear();
    void stepKeysStepOnReleaseWhateverModifiers_data();
    void stepKeysStepOnReleaseWhateverModifiers();
    void aHeldKeyStepsOnceWhenLetGo();
    void stepErrorGoesToTheErrorBoxAndChangesNothing();
    void refusedYearsBeepAndKeepTheCalendars();
    void tabVisitsOnlyBoxPlusMinus();
    void resizingMovesThePanelOnly();
    void scalesWithTheScreenAndClipsNothing();
};

void Unit1Test::startsOnTodaysYearBeforeTheFirstPaint() {
    for (const QDate today : {QDate(2026, 12, 15), QDate(2001, 1, 1), QDate(9999, 12, 31)}) {
        Window w(today);
        QCOMPARE(w.form->Edit1->text(), QString::number(today.year()));
        QVERIFY(w.showsYear(today.year()));
        QCOMPARE(w.beep.count, 0);
        QVERIFY(w.errors.messages.empty());
    }
}

void Unit1Test::calendarsDrawTheTodayTheYearLogicReads() {
    for (const QDate today : {QDate(2001, 1, 1), QDate(2026, 12, 15)}) {
        Window w(today);
        for (MonthCalendar *cal : w.form->calendars()) {
            QCOMPARE(cal->today(), today);
        }
        QVERIFY(w.form->calendars()[11]->todayText().contains(QString::number(today.year())));
        // One font, size, locale and today: the twelve share one look.
        for (MonthCalendar *cal : w.form->calendars()) {
            QCOMPARE(&MonthCalendarTestPeer::layout(*cal),
                     &MonthCalendarTestPeer::layout(*w.form->calendars()[0]));
        }
    }
}

void Unit1Test::buildsTheDesign() {
    Window w;
    TForm1 &f = *w.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Obrin"));
    QCOMPARE(f.size(), QSize(1004, 333));
    QCOMPARE(f.Edit1->parentWidget(), &f);
    QCOMPARE(f.Button1->text(), QStringLiteral("-"));
    QCOMPARE(f.Button2->text(), QStringLiteral("+"));
    QCOMPARE(f.Panel1->caption(), QStringLiteral("Panel1"));
    QCOMPARE(f.Panel1->frameStyle(), QFrame::Panel | QFrame::Raised);
    QCOMPARE(f.Panel1->lineWidth(), 1);

    for (const auto &place : design::kComponentPlaces) {
        const QString name = QString::fromUtf8(place.name.data(), qsizetype(place.name.size()));
        auto *component = f.findChild<QWidget *>(name);
        QVERIFY2(component, qPrintable(name));
        QCOMPARE(component->geometry(), place.rect);
    }
    const auto cals = f.calendars();
    for (std::size_t i = 0; i < cals.size(); ++i) {
        QCOMPARE(cals[i]->objectName(), QStringLiteral("Cal%1").arg(i + 1));
        QCOMPARE(cals[i]->parentWidget(), f.Panel1);
        const CalColors colors = cals[i]->calColors();
        QVERIFY(colors == design::calColors());
        QCOMPARE(colors.TextColor, QColor(192, 192, 192));
        QCOMPARE(colors.TitleBackColor, QColor(192, 192, 192));
        QCOMPARE(colors.TitleTextColor, QColor(0, 0, 128));
        QCOMPARE(colors.MonthBackColor, QColor(0, 0, 0));
        QCOMPARE(colors.TrailingTextColor, QColor(0, 0, 128));
    }
    // The box overlaps each button by a pixel and stays under them.
    QVERIFY(f.Edit1->geometry().intersects(f.Button1->geometry()));
    QVERIFY(f.Edit1->geometry().intersects(f.Button2->geometry()));
}

void Unit1Test::fontsAreTheDesignFaceAtItsHeights() {
    Window w;
    const struct {
        QWidget *widget;
        int pixels;
    } cases[] = {{w.form.get(), 12},    {w.form->Edit1, 27},  {w.form->Button1, 27},
                 {w.form->Button2, 27}, {w.form->Panel1, 12}, {w.form->calendars()[6], 12}};
    for (const auto &c : cases) {
        QCOMPARE(c.widget->font().pixelSize(), c.pixels);
        QCOMPARE(c.widget->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QVERIFY(!c.widget->font().bold() && !c.widget->font().italic());
        // The face actually drawn is the installed stand-in with the design face's metrics.
        QCOMPARE(QFontInfo(c.widget->font()).family(), QStringLiteral("Monapo"));
    }
}

void Unit1Test::startsWithTheYearBoxFocusedAndSelected() {
    Window w;
    w.showActive();
    QCOMPARE(QApplication::focusWidget(), w.form->Edit1);
    QCOMPARE(w.form->Edit1->selectedText(), QStringLiteral("2026"));

    // Typing replaces the year at once.
    QTest::keyClicks(w.form->Edit1, QStringLiteral("2004"));
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2004"));
    QVERIFY(w.showsYear(2004));
}

void Unit1Test::typingFollowsYearsOf1000AndMore() {
    Window w;
    w.showActive();
    QLineEdit *box = w.form->Edit1;
    box->clear(); // empty: nothing happens, no beep
    QCOMPARE(w.beep.count, 0);

    const struct {
        char key;
        const char *text;
        int shown;
        int beeps;
    } steps[] = {
        {'2', "2", 2026, 0},    {'0', "20", 2026, 0},   {'0', "200", 2026, 0},
        {'4', "2004", 2004, 0}, {'5', "9999", 9999, 0}, // a fifth digit shows 9999 at once
    };
    for (const auto &s : steps) {
        QTest::keyClick(box, s.key);
        QCOMPARE(box->text(), QString::fromLatin1(s.text));
        QVERIFY2(w.showsYear(s.shown), s.text);
        QCOMPARE(w.beep.count, s.beeps);
    }

    box->clear();
    QTest::keyClick(box, 'a');
    QCOMPARE(box->text(), QStringLiteral("a"));
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.showsYear(9999));

    box->clear();
    QTest::keyClick(box, '-');
    QCOMPARE(w.beep.count, 2); // a sign alone is no number
    QTest::keyClick(box, '5');
    QCOMPARE(box->text(), QStringLiteral("-5"));
    QCOMPARE(w.beep.count, 2);
    QVERIFY(w.showsYear(9999));
}

void Unit1Test::buttonsStepTheYear() {
    Window w;
    w.showActive();
    QTest::mouseClick(w.form->Button2, Qt::LeftButton);
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2027"));
    QVERIFY(w.showsYear(2027));
    QTest::mouseClick(w.form->Button1, Qt::LeftButton);
    QTest::mouseClick(w.form->Button1, Qt::LeftButton);
    QVERIFY(w.showsYear(2025));

    w.form->Edit1->setText(QStringLiteral("9999"));
    QTest::mouseClick(w.form->Button2, Qt::LeftButton);
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("9999"));
    QVERIFY(w.showsYear(9999));
    QCOMPARE(w.beep.count, 0);

    // 1000 is typed as a year, but the calendars cannot show it: one beep. Below 1000 the
    // step only rewrites the box.
    w.form->Edit1->setText(QStringLiteral("1000"));
    QCOMPARE(w.beep.count, 1);
    QTest::mouseClick(w.form->Button1, Qt::LeftButton);
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("999"));
    QCOMPARE(w.beep.count, 1);
    QCOMPARE(w.form->currentYear(), 1000);
}

void Unit1Test::stepKeysStepOnReleaseWhateverModifiers_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");

    const struct {
        const char *name;
        Qt::KeyboardModifiers modifiers;
    } mods[] = {{"plain", Qt::NoModifier},
                {"Shift", Qt::ShiftModifier},
                {"Ctrl", Qt::ControlModifier},
                {"Alt", Qt::AltModifier}};
    for (const auto &m : mods) {
        const int mod = int(m.modifiers);
        QTest::addRow("%s+Up", m.name) << int(Qt::Key_Up) << mod << QStringLiteral("2027");
        QTest::addRow("%s+U", m.name) << int(Qt::Key_U) << mod << QStringLiteral("2027");
        QTest::addRow("%s+Down", m.name) << int(Qt::Key_Down) << mod << QStringLiteral("2025");
        QTest::addRow("%s+D", m.name) << int(Qt::Key_D) << mod << QStringLiteral("2025");
    }
    QTest::addRow("Left") << int(Qt::Key_Left) << 0 << QStringLiteral("2026");
    QTest::addRow("PageUp") << int(Qt::Key_PageUp) << 0 << QStringLiteral("2026");
}

void Unit1Test::stepKeysStepOnReleaseWhateverModifiers() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    Window w;
    w.showActive();
    const auto mods = Qt::KeyboardModifiers(modifiers);

    QTest::keyPress(w.form->Edit1, Qt::Key(key), mods);
    // Nothing before the release, and the letters never enter the box.
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2026"));
    QTest::keyRelease(w.form->Edit1, Qt::Key(key), mods);
    QCOMPARE(w.form->Edit1->text(), text);
    QVERIFY(w.showsYear(text.toInt()));
    QCOMPARE(w.beep.count, 0);
}

void Unit1Test::aHeldKeyStepsOnceWhenLetGo() {
    Window w;
    w.showActive();
    auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(w.form->Edit1, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2026"));
    send(QEvent::KeyRelease, false);
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2027"));
}

void Unit1Test::stepErrorGoesToTheErrorBoxAndChangesNothing() {
    Window w;
    w.showActive();
    w.form->Edit1->setText(QStringLiteral("abc"));
    QCOMPARE(w.beep.count, 1);

    QTest::mouseClick(w.form->Button1, Qt::LeftButton);
    QTest::mouseClick(w.form->Button2, Qt::LeftButton);
    QTest::keyClick(w.form->Edit1, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(w.form->Edit1, Qt::Key_D);
    const std::string message = "'abc' は整数ではありません";
    QCOMPARE(w.errors.messages, std::vector<std::string>(4, message));
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("abc"));
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.showsYear(2026));

    // The window goes on working afterwards.
    w.form->Edit1->setText(QStringLiteral("2004"));
    QTest::mouseClick(w.form->Button2, Qt::LeftButton);
    QVERIFY(w.showsYear(2005));

    w.form->Edit1->clear();
    QTest::mouseClick(w.form->Button1, Qt::LeftButton);
    QCOMPARE(w.errors.messages.back(), std::string("'' は整数ではありません"));
    QCOMPARE(w.form->Edit1->text(), QString());
}

void Unit1Test::refusedYearsBeepAndKeepTheCalendars() {
    Window w;
    // The calendars cannot show days before 14 September 1752.
    w.form->Edit1->setText(QStringLiteral("1752"));
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.showsYear(2026) == false); // the current year moved, the calendars did not
    QCOMPARE(w.form->currentYear(), 1752);
    QCOMPARE(w.form->calendars()[0]->date(), QDate(2026, 1, 1));
    QCOMPARE(w.form->calendars()[11]->date(), QDate(2026, 12, 1));

    w.form->Edit1->setText(QStringLiteral("1753"));
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.showsYear(1753));
}

void Unit1Test::tabVisitsOnlyBoxPlusMinus() {
    Window w;
    w.showActive();
    QWidget *expected[] = {w.form->Button2, w.form->Button1, w.form->Edit1, w.form->Button2};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to "-"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to the box: all selected
    QCOMPARE(w.form->Edit1->selectedText(), w.form->Edit1->text());
    for (MonthCalendar *cal : w.form->calendars()) {
        QCOMPARE(cal->focusPolicy(), Qt::ClickFocus);
    }
    QCOMPARE(w.form->Panel1->focusPolicy(), Qt::NoFocus);
}

void Unit1Test::resizingMovesThePanelOnly() {
    Window w;
    w.showActive();
    const QRect boxPlace = w.form->Edit1->geometry();
    const QRect calPlace = w.form->calendars()[7]->geometry();

    w.form->resize(1204, 433);
    QTRY_COMPARE(w.form->Panel1->geometry(), QRect(0, 136, 1202, 297));
    QCOMPARE(w.form->Edit1->geometry(), boxPlace);
    QCOMPARE(w.form->calendars()[7]->geometry(), calPlace);

    w.form->resize(1004, 333);
    QTRY_COMPARE(w.form->Panel1->geometry(), QRect(0, 36, 1002, 297));
}

void Unit1Test::scalesWithTheScreenAndClipsNothing() {
    Window w;
    w.showActive();
    // Run at QT_SCALE_FACTOR=2 too: the design stays in device-independent pixels and the
    // picture doubles.
    const qreal ratio = w.form->devicePixelRatioF();
    const QPixmap picture = w.form->grab();
    QCOMPARE(picture.size(), (QSizeF(design::kClientSize) * ratio).toSize());

    // The signs fit their buttons; the years' fit in their box is tested with the year row.
    QLineEdit *box = w.form->Edit1;
    QVERIFY(QFontMetrics(box->font()).height() <= box->height());
    for (QPushButton *button : {w.form->Button1, w.form->Button2}) {
        QVERIFY(QFontMetrics(button->font()).boundingRect(button->text()).width() <
                button->width());
    }
}

QTEST_MAIN(Unit1Test)
#include "Unit1Test.moc"
