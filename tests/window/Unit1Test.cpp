#include "support/FormWithFakes.h"
#include "support/StepModifiers.h"

#include "calendar/CalendarPieces.h"
#include "calendar/CalendarTestSupport.h"
#include "calendar/MonthCalendar.h"
#include "window/CaptionPanel.h"
#include "window/FormDesign.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace obrin;
using namespace obrin::testing;

namespace {
using Window = TestForm;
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
    void keysOfAnInputMethodStepNothing_data();
    void keysOfAnInputMethodStepNothing();
    void theYearBoxTellsInputMethodsItPrefersNumbers();
    void stepErrorGoesToTheErrorBoxAndChangesNothing();
    void refusedYearsBeepAndKeepTheCalendars();
    void tabVisitsOnlyBoxPlusMinus();
    void resizingMovesThePanelOnly();
    void scalesWithTheScreenAndClipsNothing();
    void rightToLeftMirrorsTheWindow();
    void calendarsHaveNoSeamAtFractionalScales();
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
            QCOMPARE(test::lookOf(*cal), test::lookOf(*w.form->calendars()[0]));
        }
    }
}

void Unit1Test::buildsTheDesign() {
    Window w;
    TForm1 &f = *w.form;
    QCOMPARE(f.objectName(), design::toQString(design::kFormName));
    QCOMPARE(f.windowTitle(), design::toQString(design::kFormCaption));
    QCOMPARE(f.size(), design::kClientSize);

    // Every component of the table under its name, in its parent, at its place, showing its
    // text; the window's fields are those components.
    for (const design::Component &c : design::kComponents) {
        const QString name = design::toQString(c.name);
        auto *component = f.findChild<QWidget *>(name);
        QVERIFY2(component, qPrintable(name));
        QCOMPARE(component->parentWidget()->objectName(), design::toQString(c.parent));
        QCOMPARE(component->geometry(), design::toQRect(c.place));
        if (auto *button = qobject_cast<QPushButton *>(component)) {
            QCOMPARE(button->text(), design::toQString(c.text));
        }
    }
    QCOMPARE(f.Edit1->objectName(), QStringLiteral("Edit1"));
    QCOMPARE(f.Button1->objectName(), QStringLiteral("Button1"));
    QCOMPARE(f.Button2->objectName(), QStringLiteral("Button2"));
    QCOMPARE(f.Panel1->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(f.Panel1->caption(), design::toQString(design::findComponent("Panel1")->text));
    QCOMPARE(f.Panel1->frameStyle(), QFrame::Panel | QFrame::Raised);
    QCOMPARE(f.Panel1->lineWidth(), design::kPanelBevelWidth);

    // Each calendar in the window's colours: silver days on a black grid under a silver title
    // band, navy days of the neighbouring months, the desktop's window colour around the month.
    const QColor silver(192, 192, 192);
    const QColor navy(0, 0, 128);
    const QColor black(0, 0, 0);
    const auto cals = f.calendars();
    for (std::size_t i = 0; i < cals.size(); ++i) {
        MonthCalendar &cal = *cals[i];
        QCOMPARE(cal.objectName(), QStringLiteral("Cal%1").arg(i + 1));
        const QImage image = cal.grab().toImage();
        const auto inkIn = [&](QRect box, const QColor &ink) {
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    count += test::colourDistance(test::colourAt(image, QPoint(x, y)), ink) <= 10;
                }
            }
            return count;
        };
        QCOMPARE(test::colourAt(image, QPoint(0, 0)), cal.palette().color(QPalette::Base));
        const QRect band = cal.arrowRect(MonthCalendar::Arrow::Previous);
        QCOMPARE(test::colourAt(image, band.topLeft() + QPoint(1, 1)), silver);
        // The 1st is selected; the 2nd is a day of the month on the grid, the first cell a day
        // of the month before.
        const QRect second = cal.cellRect(cal.cellOf(cal.date().addDays(1)));
        QCOMPARE(test::colourAt(image, second.topLeft() + QPoint(1, 1)), black);
        QVERIFY(inkIn(second, silver) > 0);
        QVERIFY(inkIn(cal.cellRect(0), navy) > 0);
    }
    // The box overlaps each button by a pixel and stays under them.
    QVERIFY(f.Edit1->geometry().intersects(f.Button1->geometry()));
    QVERIFY(f.Edit1->geometry().intersects(f.Button2->geometry()));
    QVERIFY(f.children().indexOf(f.Edit1) < f.children().indexOf(f.Button1));
    QVERIFY(f.children().indexOf(f.Edit1) < f.children().indexOf(f.Button2));
}

void Unit1Test::fontsAreTheDesignFaceAtItsHeights() {
    Window w;
    std::vector<std::pair<QWidget *, const design::Font *>> cases{
        {w.form.get(), &design::kWindowFont}};
    for (const design::Component &c : design::kComponents) {
        cases.emplace_back(w.form->findChild<QWidget *>(design::toQString(c.name)),
                           c.font ? c.font : &design::kWindowFont);
    }
    for (const auto &[widget, designed] : cases) {
        QCOMPARE(widget->font().pixelSize(), designed->pixels());
        QCOMPARE(widget->font().family(), design::toQString(designed->family));
        QVERIFY(!widget->font().bold() && !widget->font().italic());
        // The face actually drawn is the installed stand-in with the design face's metrics.
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Monapo"));
    }
}

void Unit1Test::startsWithTheYearBoxFocusedAndSelected() {
    Window w;
    QVERIFY(w.showActive());
    QCOMPARE(QApplication::focusWidget(), w.form->Edit1);
    QCOMPARE(w.form->Edit1->selectedText(), QStringLiteral("2026"));

    // Typing replaces the year at once.
    QTest::keyClicks(w.form->Edit1, QStringLiteral("2004"));
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2004"));
    QVERIFY(w.showsYear(2004));
}

void Unit1Test::typingFollowsYearsOf1000AndMore() {
    Window w;
    QVERIFY(w.showActive());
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
    QVERIFY(w.showActive());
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

    for (const StepModifier &m : kStepModifiers) {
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
    QVERIFY(w.showActive());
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
    QVERIFY(w.showActive());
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

// An input method takes the presses it composes with and may pass their releases on; only a
// key whose press reached the box, with nothing being composed, steps the year.
void Unit1Test::keysOfAnInputMethodStepNothing_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("text");
    // P: press, R: release (of Down), <: composing begins (preedit "か"), >: it ends with
    // nothing committed, F: the focus leaves the box and comes back.
    QTest::addRow("press and release") << "PR"
                                       << "2025";
    QTest::addRow("release alone") << "R"
                                   << "2026";
    QTest::addRow("release alone, then press and release") << "RPR"
                                                           << "2025";
    QTest::addRow("while composing") << "<PR"
                                     << "2026";
    QTest::addRow("release while composing") << "P<R"
                                             << "2026";
    QTest::addRow("composing ended") << "<>PR"
                                     << "2025";
    QTest::addRow("composing ended by leaving the box") << "<FPR"
                                                        << "2025";
}

void Unit1Test::keysOfAnInputMethodStepNothing() {
    QFETCH(QString, events);
    QFETCH(QString, text);
    Window w;
    QVERIFY(w.showActive());
    QLineEdit &box = *w.form->Edit1;
    box.deselect();
    auto compose = [&](const QString &preedit) {
        QInputMethodEvent event(preedit, {});
        QApplication::sendEvent(&box, &event);
    };
    for (const QChar step : events) {
        switch (step.unicode()) {
        case 'P':
            QTest::keyPress(&box, Qt::Key_Down);
            break;
        case 'R':
            QTest::keyRelease(&box, Qt::Key_Down);
            break;
        case '<':
            compose(QStringLiteral("か"));
            break;
        case '>':
            compose(QString());
            break;
        case 'F':
            w.form->Button1->setFocus();
            QTRY_VERIFY(w.form->Button1->hasFocus());
            box.setFocus();
            QTRY_VERIFY(box.hasFocus());
            break;
        default:
            QFAIL("unknown step");
        }
    }
    QCOMPARE(box.text(), text);
    QVERIFY(w.showsYear(text.toInt()));
    QVERIFY(w.errors.messages.empty());
    QCOMPARE(w.beep.count, 0);
}

// An input method asks the focused box what it wants; a year box wants a number.
void Unit1Test::theYearBoxTellsInputMethodsItPrefersNumbers() {
    Window w;
    QVERIFY(w.showActive());
    const auto hints = Qt::InputMethodHints(w.form->Edit1->inputMethodQuery(Qt::ImHints).toInt());
    QVERIFY(hints.testFlag(Qt::ImhPreferNumbers));
    // Only a preference: letters, signs and "$" can still be typed.
    QVERIFY(!(hints & Qt::ImhExclusiveInputMask));
}

void Unit1Test::stepErrorGoesToTheErrorBoxAndChangesNothing() {
    Window w;
    QVERIFY(w.showActive());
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
    QVERIFY(w.showActive());
    // The window's tab stops by their rank in the table, round and round from the box.
    std::vector<QWidget *> stops;
    for (const design::Component *c : design::inTabOrder(design::kFormName)) {
        if (design::isTabStop(c->kind)) {
            stops.push_back(w.form->findChild<QWidget *>(design::toQString(c->name)));
        }
    }
    QCOMPARE(stops.size(), std::size_t(3));
    QCOMPARE(stops.front(), w.form->Edit1);
    for (std::size_t i = 1; i <= 2 * stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stops[i % stops.size()]);
    }
    // Back on the box, whose year is all selected.
    QCOMPARE(w.form->Edit1->selectedText(), w.form->Edit1->text());
    for (MonthCalendar *cal : w.form->calendars()) {
        QCOMPARE(cal->focusPolicy(), Qt::ClickFocus);
    }
    QCOMPARE(w.form->Panel1->focusPolicy(), Qt::NoFocus);
}

void Unit1Test::resizingMovesThePanelOnly() {
    Window w;
    QVERIFY(w.showActive());
    const QRect boxPlace = w.form->Edit1->geometry();
    const QRect calPlace = w.form->calendars()[7]->geometry();

    // Taller and wider: the panel follows the bottom and right edges as the design anchors it.
    const QRect designed = design::toQRect(design::findComponent("Panel1")->place);
    const QSize client = design::kClientSize;
    const QSize larger = client + QSize(200, 100);
    w.form->resize(larger);
    QTRY_COMPARE(w.form->Panel1->geometry().bottom() - designed.bottom(),
                 larger.height() - client.height());
    const QRect panel = w.form->Panel1->geometry();
    QCOMPARE(panel.right() - designed.right(), larger.width() - client.width());
    QCOMPARE(panel.left(), designed.left());
    QCOMPARE(panel.height(), designed.height());
    QCOMPARE(w.form->Edit1->geometry(), boxPlace);
    QCOMPARE(w.form->calendars()[7]->geometry(), calPlace);

    w.form->resize(client);
    QTRY_COMPARE(w.form->Panel1->geometry(), designed);
}

void Unit1Test::scalesWithTheScreenAndClipsNothing() {
    Window w;
    QVERIFY(w.showActive());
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

void Unit1Test::rightToLeftMirrorsTheWindow() {
    // Right to left, the window reads as the design turned over: "+" first, then the year,
    // then "-", January at the top right and June at the top left, July below January. Each
    // place is the design's own, measured from the right edge instead of the left, and keeps
    // that distance when the window grows.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto leftToRight =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    Window w;
    QVERIFY(w.showActive());
    const auto turned = [](const QWidget *widget, std::string_view name) {
        const QRect designed = design::toQRect(design::findComponent(name)->place);
        const int parentWidth = widget->parentWidget()->width();
        return widget->geometry() == QRect(parentWidth - designed.right() - 1, designed.top(),
                                           designed.width(), designed.height());
    };
    QVERIFY(w.form->Button2->geometry().right() < w.form->Edit1->geometry().center().x());
    QVERIFY(w.form->Edit1->geometry().center().x() < w.form->Button1->geometry().left());
    for (const auto &[widget, name] :
         {std::pair<QWidget *, std::string_view>{w.form->Edit1, "Edit1"},
          {w.form->Button1, "Button1"},
          {w.form->Button2, "Button2"},
          {w.form->Panel1, "Panel1"}}) {
        QVERIFY2(turned(widget, name), name.data());
    }
    const auto cals = w.form->calendars();
    for (int m = 1; m <= 12; ++m) {
        const std::string name = "Cal" + std::to_string(m);
        QVERIFY2(turned(cals[std::size_t(m - 1)], name), name.c_str());
    }
    QVERIFY(cals[0]->geometry().left() > cals[5]->geometry().right());
    QCOMPARE(cals[6]->geometry().left(), cals[0]->geometry().left());
    QCOMPARE(cals[0]->layoutDirection(), Qt::RightToLeft);

    w.form->resize(design::kClientSize + QSize(200, 100));
    QTRY_VERIFY(turned(w.form->Button1, "Button1"));
    QVERIFY(turned(w.form->Edit1, "Edit1"));
    QVERIFY(turned(cals[0], "Cal1"));
    // The panel grows leftwards: its right edge keeps the design's left margin, its left edge
    // the design's right margin.
    const design::Rect panel = design::findComponent("Panel1")->place;
    QCOMPARE(w.form->width() - 1 - w.form->Panel1->geometry().right(), panel.left);
    QCOMPARE(w.form->Panel1->geometry().left(), design::kClientSize.width() - panel.right());
}

void Unit1Test::calendarsHaveNoSeamAtFractionalScales() {
    // At 1.25, 1.5 or 1.75 device pixels to the pixel, each month's left edge is one straight
    // line from its title band down to its today line: the parts painted once and copied (the
    // title band, the weekday names, the today line) meet the day grid painted anew without a
    // step. Read off the window's picture, row by row: where the back colour around the month
    // ends.
    Window w;
    QVERIFY(w.showActive());
    const QImage image = w.form->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    if (ratio == std::round(ratio)) {
        QSKIP("run at a fractional scale (QT_SCALE_FACTOR=1.5)");
    }
    for (MonthCalendar *cal : w.form->calendars()) {
        const QRect place(cal->mapTo(w.form.get(), QPoint(0, 0)), cal->size());
        const int left = int(std::ceil(place.left() * ratio));
        const int top = int(std::ceil((place.top() + 2) * ratio));
        const int bottom = int((place.bottom() - 1) * ratio);
        // The back colour, as the margin above the title band has it.
        const QColor back =
            image.pixelColor(int(place.center().x() * ratio), int(std::ceil(place.top() * ratio)));
        // From a few pixels inside the month, leftwards to the last pixel that is not the back
        // colour around it.
        const auto isBack = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) +
                       std::abs(c.blue() - back.blue()) <=
                   12;
        };
        QList<int> edges;
        for (int y = top; y <= bottom; ++y) {
            int x = int((place.left() + 5) * ratio);
            if (isBack(x, y)) {
                continue; // a row of the back colour, between the grid and the today line
            }
            while (x > left && !isBack(x - 1, y)) {
                --x;
            }
            edges.append(x);
        }
        const auto [lowest, highest] = std::minmax_element(edges.begin(), edges.end());
        QVERIFY2(*lowest == *highest,
                 qPrintable(QStringLiteral("%1: the month's left edge runs from device column %2 "
                                           "to %3")
                                .arg(cal->objectName())
                                .arg(*lowest - left)
                                .arg(*highest - left)));
    }
}

QTEST_MAIN(Unit1Test)
#include "Unit1Test.moc"
