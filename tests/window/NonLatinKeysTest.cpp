// The year box's step keys on keyboard layouts without Latin letters, as the platform delivers
// them: each key event carries the key's place (the XKB key code Qt gives as the native scan
// code on X11 and Wayland) and the letter the layout puts there. The keys at the places of U and
// D step the year on release, once per hold; every other letter is typed.

#include "support/FormWithFakes.h"
#include "support/StepModifiers.h"

#include "window/Unit1.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <linux/input-event-codes.h>

using namespace obrin;
using namespace obrin::testing;

namespace {

using Window = ActiveForm;

// A key's XKB key code is the kernel's code of the key plus 8.
constexpr quint32 placeOf(int kernelKey) {
    return quint32(kernelKey) + 8;
}

// One key of a layout: where it is and what it types there (the layout's own letter, as
// /usr/share/X11/xkb/symbols gives it), with the modifiers held.
struct Key {
    quint32 place = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// Qt's code of a key that types a letter is the letter, in upper case where it has one.
int qtKeyOf(const QString &letter) {
    return letter.toUpper().front().unicode();
}

void send(QLineEdit &box, QEvent::Type type, const Key &key, bool autoRepeat = false) {
    QKeyEvent event(type, qtKeyOf(key.text), key.modifiers, key.place, 0, 0, key.text, autoRepeat);
    QApplication::sendEvent(&box, &event);
}

} // namespace

Q_DECLARE_METATYPE(Key)

class NonLatinKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keysAtTheStepPlacesStepOnRelease_data();
    void keysAtTheStepPlacesStepOnRelease();
    void otherLettersAreTyped_data();
    void otherLettersAreTyped();
    void aHeldKeyStepsOnceWhenLetGo();
    void aKeyPressedWithCtrlAsALatinLetterStepsOnce();
    void keysOfAnInputMethodStepNothing();
};

void NonLatinKeysTest::keysAtTheStepPlacesStepOnRelease_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("year");

    // The letters at the places of U and D, lower and upper case.
    const struct {
        const char *layout;
        QString atU, atD, atUShifted, atDShifted;
    } layouts[] = {
        {"ru", u"г"_qs, u"в"_qs, u"Г"_qs, u"В"_qs},
        {"ua", u"г"_qs, u"в"_qs, u"Г"_qs, u"В"_qs},
        {"rs", u"у"_qs, u"д"_qs, u"У"_qs, u"Д"_qs},
        {"gr", u"θ"_qs, u"δ"_qs, u"Θ"_qs, u"Δ"_qs},
        // Latin capitals with Shift.
        {"il", u"ו"_qs, u"ג"_qs, u"U"_qs, u"D"_qs},
        {"ge", u"უ"_qs, u"დ"_qs, u"U"_qs, u"D"_qs},
        // Signs with Shift.
        {"ara", u"ع"_qs, u"ي"_qs, u"`"_qs, u"]"_qs},
        // Vowel and tone signs at U: marks, not letters, but Thai ones.
        {"th", u"ี"_qs, u"ก"_qs, u"๊"_qs, u"ฏ"_qs},
    };
    for (const auto &l : layouts) {
        for (const StepModifier &m : kStepModifiers) {
            const bool shifted = m.modifiers == Qt::ShiftModifier;
            QTest::addRow("%s %s+U place", l.layout, m.name)
                << Key{placeOf(KEY_U), shifted ? l.atUShifted : l.atU, m.modifiers} << u"2027"_qs;
            QTest::addRow("%s %s+D place", l.layout, m.name)
                << Key{placeOf(KEY_D), shifted ? l.atDShifted : l.atD, m.modifiers} << u"2025"_qs;
        }
    }
    // A Latin layout steps by its letters, wherever they are: on Dvorak U and D sit at the
    // places of F and H.
    QTest::addRow("us U") << Key{placeOf(KEY_U), u"u"_qs, {}} << u"2027"_qs;
    QTest::addRow("us D") << Key{placeOf(KEY_D), u"d"_qs, {}} << u"2025"_qs;
    QTest::addRow("dvorak U") << Key{placeOf(KEY_F), u"u"_qs, {}} << u"2027"_qs;
    QTest::addRow("dvorak Shift+D")
        << Key{placeOf(KEY_H), u"D"_qs, Qt::ShiftModifier} << u"2025"_qs;
}

void NonLatinKeysTest::keysAtTheStepPlacesStepOnRelease() {
    QFETCH(Key, key);
    QFETCH(QString, year);
    Window w;
    QVERIFY(w.active);
    QLineEdit &box = *w.form->Edit1;

    send(box, QEvent::KeyPress, key);
    // Nothing before the release, and the letter never enters the box.
    QCOMPARE(box.text(), u"2026"_qs);
    QCOMPARE(box.selectedText(), u"2026"_qs);
    send(box, QEvent::KeyRelease, key);
    QCOMPARE(box.text(), year);
    QVERIFY(w.showsYear(year.toInt()));
    QCOMPARE(w.beep.count, 0);
    QVERIFY(w.errors.messages.empty());
}

void NonLatinKeysTest::otherLettersAreTyped_data() {
    QTest::addColumn<Key>("key");
    QTest::addColumn<int>("beeps");

    QTest::addRow("ru A place") << Key{placeOf(KEY_A), u"ф"_qs, {}} << 1;
    QTest::addRow("ru Shift+I place") << Key{placeOf(KEY_I), u"Ш"_qs, Qt::ShiftModifier} << 1;
    QTest::addRow("gr A place") << Key{placeOf(KEY_A), u"α"_qs, {}} << 1;
    QTest::addRow("il A place") << Key{placeOf(KEY_A), u"ש"_qs, {}} << 1;
    QTest::addRow("ara Y place") << Key{placeOf(KEY_Y), u"غ"_qs, {}} << 1;
    // Dvorak's letters at the places of U and D are its own.
    QTest::addRow("dvorak U place") << Key{placeOf(KEY_U), u"g"_qs, {}} << 1;
    QTest::addRow("dvorak D place") << Key{placeOf(KEY_D), u"e"_qs, {}} << 1;
    // So is a digit a Latin layout has there in a layer of its own (Neo's keypad layer).
    QTest::addRow("neo layer 4 U place") << Key{placeOf(KEY_U), u"7"_qs, Qt::KeypadModifier} << 0;
}

// Typed over the selected year, then the year box's own rules: a text that is no number beeps,
// one digit is a year being typed; the calendars stay.
void NonLatinKeysTest::otherLettersAreTyped() {
    QFETCH(Key, key);
    QFETCH(int, beeps);
    Window w;
    QVERIFY(w.active);
    QLineEdit &box = *w.form->Edit1;
    QCOMPARE(box.selectedText(), u"2026"_qs);

    send(box, QEvent::KeyPress, key);
    send(box, QEvent::KeyRelease, key);
    QCOMPARE(box.text(), key.text);
    QCOMPARE(w.beep.count, beeps);
    QVERIFY(w.showsYear(2026));
    QVERIFY(w.errors.messages.empty());
}

void NonLatinKeysTest::aHeldKeyStepsOnceWhenLetGo() {
    Window w;
    QVERIFY(w.active);
    QLineEdit &box = *w.form->Edit1;
    const Key ghe{placeOf(KEY_U), u"г"_qs, {}};

    send(box, QEvent::KeyPress, ghe);
    for (int i = 0; i < 5; ++i) {
        send(box, QEvent::KeyRelease, ghe, true);
        send(box, QEvent::KeyPress, ghe, true);
    }
    QCOMPARE(box.text(), u"2026"_qs);
    send(box, QEvent::KeyRelease, ghe);
    QCOMPARE(box.text(), u"2027"_qs);
    QVERIFY(w.showsYear(2027));
}

// With a Latin layout besides the Russian one, Qt gives the key at U as U while Ctrl is held
// (for shortcuts), and as г once Ctrl is let go: the release of one key all the same.
void NonLatinKeysTest::aKeyPressedWithCtrlAsALatinLetterStepsOnce() {
    Window w;
    QVERIFY(w.active);
    QLineEdit &box = *w.form->Edit1;

    QKeyEvent press(QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier, placeOf(KEY_U), 0, 0,
                    u"\x15"_qs);
    QApplication::sendEvent(&box, &press);
    QCOMPARE(box.text(), u"2026"_qs);
    QKeyEvent release(QEvent::KeyRelease, qtKeyOf(u"г"_qs), Qt::NoModifier, placeOf(KEY_U), 0, 0,
                      u"г"_qs);
    QApplication::sendEvent(&box, &release);
    QCOMPARE(box.text(), u"2027"_qs);
    QVERIFY(w.showsYear(2027));
}

// As with U and D: a key the input method took, or one pressed while it composes, is its own.
void NonLatinKeysTest::keysOfAnInputMethodStepNothing() {
    Window w;
    QVERIFY(w.active);
    QLineEdit &box = *w.form->Edit1;
    box.end(false);
    const Key ve{placeOf(KEY_D), u"в"_qs, {}};

    // The input method took the press and let the release through.
    send(box, QEvent::KeyRelease, ve);
    QCOMPARE(box.text(), u"2026"_qs);

    // Nothing composed: the key steps.
    send(box, QEvent::KeyPress, ve);
    send(box, QEvent::KeyRelease, ve);
    QCOMPARE(box.text(), u"2025"_qs);
    QVERIFY(w.showsYear(2025));

    // A key the input method lets through while it composes goes to the box's own editing.
    QInputMethodEvent composing(u"か"_qs, {});
    QApplication::sendEvent(&box, &composing);
    send(box, QEvent::KeyPress, ve);
    send(box, QEvent::KeyRelease, ve);
    QCOMPARE(box.text(), u"2025в"_qs);
    QVERIFY(w.showsYear(2025));
    QVERIFY(w.errors.messages.empty());
}

QTEST_MAIN(NonLatinKeysTest)
#include "NonLatinKeysTest.moc"
