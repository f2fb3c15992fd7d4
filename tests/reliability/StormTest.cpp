// A long random storm of key presses and releases, clicks on "-" and "+" and pastes on the
// real window, through Qt's own window-system path. After every single event the window is
// checked against the year rules, worked out independently in YearRules.h; at the end its
// memory must be where it was after a warm-up.
//
// OBRIN_STORM_SEED picks another run (the seed is printed, so a failure can be replayed),
// OBRIN_STORM_EVENTS and OBRIN_STORM_BOX_EVENTS scale the two phases.

#include "YearRules.h"
#include "support/FormWithFakes.h"
#include "year/FakePorts.h"

#include "app/Application.h"
#include "app/ErrorBox.h"
#include "calendar/MonthCalendar.h"
#include "window/FormDesign.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// AddressSanitizer keeps freed memory in quarantine, so resident memory grows by design; its
// leak checker watches for leaks at exit instead.
#if defined(__SANITIZE_ADDRESS__)
#define OBRIN_STORM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBRIN_STORM_ASAN 1
#endif
#endif

using namespace obrin;
using namespace obrin::reliability;
using namespace obrin::testing;

namespace {

constexpr std::uint64_t kDefaultSeed = 20040229;
constexpr long kDefaultEvents = 100'000;
constexpr long kDefaultBoxEvents = 3'000;
// Resident memory may grow this much over the second half of the storm: 45 000 events leaking
// 24 bytes each would go over it. From the warm-up to the end it may grow a little more.
constexpr long kRssHalfToleranceKiB = 1024;
constexpr long kRssToleranceKiB = 4 * 1024;

std::uint64_t envNumber(const char *name, std::uint64_t fallback) {
    const char *value = std::getenv(name);
    if (!value || !*value) {
        return fallback;
    }
    return std::strtoull(value, nullptr, 0);
}

long residentKiB() {
#ifdef __GLIBC__
    // Hand freed pages back first, so that what is compared is memory in use rather than
    // the high-water mark of the allocator's free lists after a long paste.
    malloc_trim(0);
#endif
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// A text fit for a failure message: short, with control characters spelled out.
QString visible(const QString &text, qsizetype room = 40) {
    QString out;
    for (qsizetype i = 0; i < text.size() && i < room; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    if (text.size() > room) {
        out += QStringLiteral("…(%1 chars)").arg(text.size());
    }
    return u'"' + out + u'"';
}

// Counts the errors that left the handlers and keeps only the last message: a storm raises
// thousands, some carrying a text of 32 767 characters.
class CountingErrors final : public ErrorReporter {
public:
    void showError(const std::exception &error) override {
        ++count;
        last = error.what();
    }
    int count = 0;
    std::string last;
};

// Answers every error box as soon as it is up, in turn by a click on OK, Return and Escape,
// and notes what it said. A box still up a while later is closed and counted as stuck.
class BoxDismisser final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                ++shown;
                lastText = box->text();
                lastCaption = box->windowTitle();
                QTimer::singleShot(0, box, [this, box] { dismiss(box); });
                QTimer::singleShot(30000, box, [this, box] {
                    ++stuck;
                    box->done(QMessageBox::Ok);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

    int shown = 0;
    int stuck = 0;
    QString lastText;
    QString lastCaption;

private:
    void dismiss(QMessageBox *box) {
        switch (way_++ % 3) {
        case 0:
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        }
    }
    unsigned way_ = 0;
};

// One event of the storm, kept for the report of a failure.
struct Record {
    long index = 0;
    QString what;
};

struct KeyChoice {
    Qt::Key key;
    int weight;
};

// Digits most, then the step keys, editing and moving keys, other letters and the modifiers
// on their own.
const std::vector<KeyChoice> kKeys = [] {
    std::vector<KeyChoice> keys;
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) {
        keys.push_back({Qt::Key(k), 10});
    }
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) {
        keys.push_back({Qt::Key(k), 1});
    }
    const KeyChoice others[] = {
        {Qt::Key_U, 15},         {Qt::Key_D, 15},      {Qt::Key_Up, 20},   {Qt::Key_Down, 20},
        {Qt::Key_Left, 8},       {Qt::Key_Right, 8},   {Qt::Key_Home, 5},  {Qt::Key_End, 5},
        {Qt::Key_Backspace, 15}, {Qt::Key_Delete, 6},  {Qt::Key_Space, 1}, {Qt::Key_Minus, 1},
        {Qt::Key_Shift, 1},      {Qt::Key_Control, 1}, {Qt::Key_Alt, 1},
    };
    keys.insert(keys.end(), std::begin(others), std::end(others));
    return keys;
}();

bool isStepKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_U || key == Qt::Key_Down || key == Qt::Key_D;
}

int stepDelta(int key) {
    return key == Qt::Key_Up || key == Qt::Key_U ? 1 : -1;
}

// The text a key carries, as X11 delivers it.
QString keyText(Qt::Key key, Qt::KeyboardModifiers mods) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (mods & Qt::ControlModifier) {
            return QChar{char16_t(key - Qt::Key_A + 1)};
        }
        const QChar letter{char16_t(key)};
        return mods & Qt::ShiftModifier ? letter : letter.toLower();
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return QChar{char16_t(key)};
    }
    switch (key) {
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    default:
        return {};
    }
}

QString keyName(int key, Qt::KeyboardModifiers mods) {
    QString name = QKeySequence(int(mods) | key).toString();
    return name.isEmpty() ? QString::number(key) : name;
}

// Drives one window through a storm and checks it after every event.
class Storm {
public:
    struct Errors {
        std::function<int()> count;
        // Whether the last error said that `text` is no whole number.
        std::function<bool(const QString &text)> saysNoNumber;
    };

    Storm(TForm1 &form, FakeBeep &beep, Errors errors, std::uint64_t seed)
        : form_(form), beep_(beep), errors_(std::move(errors)), rng_(seed),
          initialYear_(form.currentYear()) {
        QObject::connect(form_.Edit1, &QLineEdit::textChanged, form_.Edit1, [this] { ++changes_; });
    }

    // Runs `events` events; an empty result means every one of them did what the rules say.
    QString run(long events, const std::function<void(long done)> &progress = {}) {
        const long start = done_;
        long nextPause = start;
        while (done_ - start < events && failure_.isEmpty()) {
            act();
            // Now and then the window paints and handles what was posted, as between a
            // user's keystrokes.
            if (done_ >= nextPause) {
                nextPause += 500;
                QCoreApplication::processEvents();
                if (progress) {
                    progress(done_ - start);
                }
            }
        }
        releaseEverything();
        if (failure_.isEmpty()) {
            checkSteadyState();
        }
        return failure_;
    }

    // Writes a short year into the box, as the window's own steps do. That also drops the
    // line edit's undo history, which may hold tens of thousands of entries after long
    // pastes: memory in use, but no leak.
    void settle() {
        event([] { return QStringLiteral("setText(\"2004\")"); }, 0,
              [&] { form_.Edit1->setText(QStringLiteral("2004")); });
    }

    long done() const { return done_; }
    int steps() const { return steps_; }
    int errorsRaised() const { return errorsSeen_; }
    int beeps() const { return beepsSeen_; }
    int longPastes() const { return longPastes_; }
    long withYear() const { return withYear_; }
    std::size_t yearsShown() const { return yearsShown_.size(); }

private:
    struct Held {
        Qt::Key key;
        QString text;
    };

    struct Before {
        QString text;
        Shown shown;
        int beeps;
        int errors;
        int changes;
    };

    template <typename T> T pick(T low, T high) {
        return std::uniform_int_distribution<T>(low, high)(rng_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    QWindow *window() const { return form_.windowHandle(); }

    Shown shown() const {
        Shown s;
        const auto cals = form_.calendars();
        for (std::size_t i = 0; i < cals.size(); ++i) {
            s.dates[i] = cals[i]->date();
        }
        s.currentYear = form_.currentYear();
        return s;
    }

    void act() {
        const int roll = pick(0, 99);
        if (roll < 34) {
            pressKey();
        } else if (roll < 70) {
            releaseKey();
        } else if (roll < 74) {
            autoRepeat();
        } else if (roll < 80) {
            toggleModifier();
        } else if (roll < 86) {
            clickStep();
        } else if (roll < 93) {
            paste();
        } else {
            selectAllAndType();
        }
    }

    // --- keys ---------------------------------------------------------------------------

    void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, const QString &text,
                 bool autoRepeat) {
        const bool step = type == QEvent::KeyRelease && !autoRepeat && isStepKey(key);
        const char *kind = type == QEvent::KeyPress ? "press" : "release";
        event(
            [&] {
                return QStringLiteral("%1 %2 %3%4")
                    .arg(QLatin1String(kind), keyName(key, mods), visible(text),
                         autoRepeat ? QStringLiteral(" (auto-repeat)") : QString());
            },
            step ? stepDelta(key) : 0,
            [&] { qt_handleKeyEvent(window(), type, key, mods, text, autoRepeat); });
    }

    void pressKey() {
        if (held_.size() >= 3) {
            releaseKey();
            return;
        }
        int total = 0;
        for (const auto &k : kKeys) {
            total += k.weight;
        }
        int at = pick(0, total - 1);
        Qt::Key key = kKeys.front().key;
        for (const auto &k : kKeys) {
            if (at < k.weight) {
                key = k.key;
                break;
            }
            at -= k.weight;
        }
        for (const Held &h : held_) {
            if (h.key == key) {
                return;
            }
        }
        const QString text = keyText(key, mods_);
        held_.push_back({key, text});
        sendKey(QEvent::KeyPress, key, mods_, text, false);
    }

    void releaseKey() {
        if (held_.empty()) {
            pressKey();
            return;
        }
        const auto at = pick<std::size_t>(0, held_.size() - 1);
        const Held h = held_[at];
        held_.erase(held_.begin() + std::ptrdiff_t(at));
        sendKey(QEvent::KeyRelease, h.key, mods_, h.text, false);
    }

    // A held key repeats: the window system sends release and press pairs marked as repeats.
    void autoRepeat() {
        if (held_.empty()) {
            return;
        }
        const Held h = held_[pick<std::size_t>(0, held_.size() - 1)];
        for (int n = pick(1, 6); n > 0; --n) {
            sendKey(QEvent::KeyRelease, h.key, mods_, h.text, true);
            sendKey(QEvent::KeyPress, h.key, mods_, h.text, true);
        }
    }

    // Shift, Ctrl or Alt goes down or up; down ones come up again soon.
    void toggleModifier() {
        static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifier>, 3> kMods{{
            {Qt::Key_Shift, Qt::ShiftModifier},
            {Qt::Key_Control, Qt::ControlModifier},
            {Qt::Key_Alt, Qt::AltModifier},
        }};
        if (mods_ != Qt::NoModifier && chance(0.7)) {
            for (const auto &[key, mod] : kMods) {
                if (mods_ & mod) {
                    sendKey(QEvent::KeyRelease, key, mods_, {}, false);
                    mods_ &= ~Qt::KeyboardModifiers(mod);
                    return;
                }
            }
        }
        const auto &[key, mod] = kMods[pick<std::size_t>(0, kMods.size() - 1)];
        if (!(mods_ & mod)) {
            mods_ |= mod;
            sendKey(QEvent::KeyPress, key, mods_, {}, false);
        }
    }

    void releaseEverything() {
        while (!held_.empty() && failure_.isEmpty()) {
            releaseKey();
        }
        while (mods_ != Qt::NoModifier && failure_.isEmpty()) {
            const Qt::KeyboardModifiers before = mods_;
            toggleModifier();
            if (mods_ == before) {
                mods_ = Qt::NoModifier;
            }
        }
    }

    // A quick chord that leaves the modifiers held for the storm as they were.
    void chord(Qt::Key key, Qt::KeyboardModifiers mods) {
        const QString text = keyText(key, mods);
        sendKey(QEvent::KeyPress, key, mods, text, false);
        sendKey(QEvent::KeyRelease, key, mods, text, false);
    }

    void selectAllAndType() {
        chord(Qt::Key_A, Qt::ControlModifier);
        for (int n = pick(0, 6); n > 0 && failure_.isEmpty(); --n) {
            chord(Qt::Key(Qt::Key_0 + pick(0, 9)), Qt::NoModifier);
        }
    }

    // --- mouse --------------------------------------------------------------------------

    // A click on "-" or "+", then back into the year box as a user would, at a random spot.
    void clickStep() {
        const bool plus = chance(0.5);
        QPushButton *button = plus ? form_.Button2 : form_.Button1;
        event([&] { return QStringLiteral("click %1").arg(plus ? u'+' : u'-'); }, plus ? 1 : -1,
              [&] { QTest::mouseClick(button, Qt::LeftButton); });
        const QPoint spot(pick(2, form_.Edit1->width() - 3), pick(2, form_.Edit1->height() - 3));
        event(
            [&] { return QStringLiteral("click in the box at %1,%2").arg(spot.x()).arg(spot.y()); },
            0, [&] { QTest::mouseClick(form_.Edit1, Qt::LeftButton, {}, spot); });
    }

    // --- pastes -------------------------------------------------------------------------

    QString randomShortText() {
        static const QString kPieces[] = {
            QStringLiteral("0"),      QStringLiteral("1"),      QStringLiteral("2"),
            QStringLiteral("5"),      QStringLiteral("9"),      QStringLiteral(" "),
            QStringLiteral("+"),      QStringLiteral("-"),      QStringLiteral("$"),
            QStringLiteral("a"),      QStringLiteral("F"),      QStringLiteral("u"),
            QStringLiteral("D"),      QStringLiteral("\t"),     QStringLiteral("\n"),
            QString(QChar(u'\0')),    QStringLiteral("\uFFFD"), QStringLiteral("\u00A0"),
            QStringLiteral("\uFF12"), QStringLiteral("\uFF10"), QStringLiteral("\u0664"),
            QStringLiteral("😀"),
        };
        QString text;
        for (int n = pick(0, 8); n > 0; --n) {
            text += kPieces[pick<std::size_t>(0, std::size(kPieces) - 1)];
        }
        return text;
    }

    QString randomNumberText() {
        QString text;
        switch (pick(0, 5)) {
        case 0:
            text = QString::number(pick(0, 12000));
            break;
        case 1:
            text = QString::number(pick(1000, 2200));
            break;
        case 2:
            text = QString::number(pick(std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()));
            break;
        case 3: {
            static const char *const kEdges[] = {"2147483647",  "2147483648", "-2147483648",
                                                 "-2147483649", "9999",       "10000",
                                                 "1752",        "1753",       "999"};
            text = QString::fromLatin1(kEdges[pick<std::size_t>(0, std::size(kEdges) - 1)]);
            break;
        }
        case 4:
            text = u'$' + QString::number(pick(0, 0x3000), 16);
            break;
        default:
            text = QStringLiteral("+") + QString::number(pick(1700, 2100));
            break;
        }
        if (chance(0.1)) {
            text.prepend(QString(pick(1, 3), u' '));
        }
        return text;
    }

    QString randomLongText() {
        const auto length = qsizetype(pick(1000, 40000));
        static const QString kFills[] = {QStringLiteral("7"), QStringLiteral("12x"),
                                         QStringLiteral("\uFF12"), QStringLiteral(" 1")};
        const QString &fill = kFills[pick<std::size_t>(0, std::size(kFills) - 1)];
        QString text;
        text.reserve(length);
        while (text.size() < length) {
            text += fill;
        }
        text.truncate(length);
        ++longPastes_;
        return text;
    }

    void paste() {
        const int kind = pick(0, 99);
        const QString text = kind < 30   ? randomShortText()
                             : kind < 98 ? randomNumberText()
                                         : randomLongText();
        QGuiApplication::clipboard()->setText(text);
        const QString shownText = visible(text);
        switch (pick(0, 3)) {
        case 0:
            event([&] { return QStringLiteral("paste() of %1").arg(shownText); }, 0,
                  [&] { form_.Edit1->paste(); });
            break;
        case 1:
            event([&] { return QStringLiteral("insert() of %1").arg(shownText); }, 0,
                  [&] { form_.Edit1->insert(text); });
            break;
        default:
            // Ctrl+V with the clipboard holding the text.
            chord(Qt::Key_V, Qt::ControlModifier);
            break;
        }
    }

    // --- checking -----------------------------------------------------------------------

    template <typename Describe, typename Send>
    void event(Describe &&describe, int stepDelta, Send &&send) {
        if (!failure_.isEmpty()) {
            return;
        }
        const Before before{form_.Edit1->text(), shown(), beep_.count, errors_.count(), changes_};
        send();
        ++done_;
        steps_ += stepDelta != 0;
        records_[std::size_t(done_) % records_.size()] = {done_, describe()};
        const QString fault = check(before, stepDelta);
        if (const auto number = readNumber(form_.Edit1->text());
            number && *number >= kFirstShownYear && *number <= kLastYear) {
            ++withYear_;
        }
        yearsShown_.insert(form_.calendars()[0]->date().year());
        if (!fault.isEmpty()) {
            fail(fault);
        }
    }

    QString check(const Before &before, int stepDelta) {
        QLineEdit &box = *form_.Edit1;
        const QString text = box.text();
        const Shown now = shown();
        const int beeps = beep_.count - before.beeps;
        const int errors = errors_.count() - before.errors;
        const int changes = changes_ - before.changes;
        beepsSeen_ += beeps;
        errorsSeen_ += errors;

        if (QString fault = checkState(); !fault.isEmpty()) {
            return fault;
        }

        Outcome expected{before.shown, 0};
        if (stepDelta != 0) {
            const std::optional<std::int32_t> number = readNumber(before.text);
            if (!number) {
                // A message is carried as a C string, so with a NUL in the text only the
                // count is checked here; PasteLimitsTest checks such a message in full.
                const bool messageComparable = !before.text.contains(QChar(u'\0'));
                if (errors != 1 || (messageComparable && !errors_.saysNoNumber(before.text))) {
                    return QStringLiteral("a step on %1 raised %2 errors, not the one for it")
                        .arg(visible(before.text))
                        .arg(errors);
                }
                if (text != before.text || changes != 0) {
                    return QStringLiteral("a failed step changed the box to %1").arg(visible(text));
                }
            } else {
                const QString stepped = steppedText(*number, stepDelta);
                if (text != stepped || errors != 0) {
                    return QStringLiteral("a step on %1 left %2 and %3 errors, not %4")
                        .arg(visible(before.text), visible(text))
                        .arg(errors)
                        .arg(visible(stepped));
                }
                expected = afterChange(stepped, before.shown);
            }
        } else {
            if (errors != 0) {
                return QStringLiteral("%1 errors without a step").arg(errors);
            }
            if (changes == 0) {
                if (text != before.text) {
                    return QStringLiteral("the box changed to %1 with no change event")
                        .arg(visible(text));
                }
            } else if (changes == 1 || (changes == 2 && text == QStringLiteral("9999"))) {
                expected = afterChange(text, before.shown);
            } else {
                return QStringLiteral("one edit raised %1 change events, ending in %2")
                    .arg(changes)
                    .arg(visible(text));
            }
        }
        if (now != expected.shown || beeps != expected.beeps) {
            auto describeShown = [](const Shown &s) {
                const std::optional<int> year = yearOf(s.dates);
                return QStringLiteral("calendars %1, current year %2")
                    .arg(year ? QString::number(*year) : s.dates[0].toString(Qt::ISODate))
                    .arg(s.currentYear);
            };
            return QStringLiteral("box %1 -> %2: expected %3 and %4 beeps, got %5 and %6 beeps")
                .arg(visible(before.text), visible(text), describeShown(expected.shown))
                .arg(expected.beeps)
                .arg(describeShown(now))
                .arg(beeps);
        }
        return {};
    }

    // What must hold at any moment between events, whatever came before.
    QString checkState() const {
        const QLineEdit &box = *form_.Edit1;
        if (box.maxLength() != 32767 || box.text().size() > box.maxLength()) {
            return QStringLiteral("the box holds %1 characters, its limit is %2")
                .arg(box.text().size())
                .arg(box.maxLength());
        }
        const Shown now = shown();
        const std::optional<int> year = yearOf(now.dates);
        if (!year || *year < kFirstShownYear || *year > kLastYear) {
            return QStringLiteral("the calendars show no whole year: January %1, December %2")
                .arg(now.dates[0].toString(Qt::ISODate), now.dates[11].toString(Qt::ISODate));
        }
        const int current = now.currentYear;
        if (current != initialYear_ && (current < kFirstTypedYear || current > kLastYear)) {
            return QStringLiteral("current year %1").arg(current);
        }
        if (current >= kFirstShownYear && *year != current) {
            return QStringLiteral("current year %1 but the calendars show %2")
                .arg(current)
                .arg(*year);
        }
        if (const auto number = readNumber(box.text()); number && *number > kLastYear) {
            return QStringLiteral("the box holds %1").arg(visible(box.text()));
        }
        return {};
    }

    // The box's number and what the calendars show agree once the storm is over.
    void checkSteadyState() {
        if (QString fault = checkState(); !fault.isEmpty()) {
            fail(fault);
            return;
        }
        const std::optional<std::int32_t> number = readNumber(form_.Edit1->text());
        if (number && *number >= kFirstTypedYear && form_.currentYear() != *number) {
            fail(QStringLiteral("the box reads %1 but the current year is %2")
                     .arg(*number)
                     .arg(form_.currentYear()));
        }
    }

    void fail(const QString &fault) {
        QString report = QStringLiteral("event %1: %2\nlast events:").arg(done_).arg(fault);
        for (long i = std::max(1L, done_ - long(records_.size()) + 1); i <= done_; ++i) {
            const Record &r = records_[std::size_t(i) % records_.size()];
            report += QStringLiteral("\n  %1 %2").arg(r.index).arg(r.what);
        }
        failure_ = report;
    }

    TForm1 &form_;
    FakeBeep &beep_;
    Errors errors_;
    std::mt19937_64 rng_;
    const int initialYear_;
    std::vector<Held> held_;
    Qt::KeyboardModifiers mods_;
    int changes_ = 0;
    long done_ = 0;
    int steps_ = 0;
    int errorsSeen_ = 0;
    int beepsSeen_ = 0;
    int longPastes_ = 0;
    long withYear_ = 0;
    std::set<int> yearsShown_;
    std::array<Record, 24> records_{};
    QString failure_;
};

// The offscreen platform warns each time a message box is shown; a storm shows hundreds.
QtMessageHandler previousHandler = nullptr;
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context,
                          const QString &message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

class StormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stormKeepsTheRulesAndItsMemory();
    void stormWithTheRealErrorBox();

private:
    std::uint64_t seed_ = kDefaultSeed;
};

void StormTest::initTestCase() {
    setUpApplication(*qApp);
    seed_ = envNumber("OBRIN_STORM_SEED", kDefaultSeed);
    qInfo("storm seed %llu (set OBRIN_STORM_SEED to change it)",
          static_cast<unsigned long long>(seed_));
    QGuiApplication::clipboard()->setText(QStringLiteral("probe"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("probe"));
}

void StormTest::stormKeepsTheRulesAndItsMemory() {
    const auto events = long(envNumber("OBRIN_STORM_EVENTS", kDefaultEvents));
    FormWithFakes<CountingErrors> w;
    QVERIFY(w.showActive());
    QCOMPARE(QApplication::focusWidget(), w.form->Edit1);

    Storm storm(*w.form, w.beep,
                {[&] { return w.errors.count; },
                 [&](const QString &text) {
                     return w.errors.last == "'" + text.toStdString() + "' は整数ではありません";
                 }},
                seed_);

    // Memory is read with the box settled after a warm-up, halfway and at the end. Fonts and
    // caches that a character seen for the first time brings in may still arrive in the first
    // half; a leak grows in both halves.
    QElapsedTimer clockTime;
    clockTime.start();
    const long warmUp = std::max(1000L, events / 10);
    const long half = (events - warmUp) / 2;
    std::array<long, 3> rss{};
    const long chunks[] = {warmUp, half, events - warmUp - half};
    for (std::size_t i = 0; i < rss.size(); ++i) {
        const QString failure = storm.run(chunks[i]);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        storm.settle();
        rss[i] = residentKiB();
        QVERIFY(rss[i] > 0);
    }
    const qint64 ms = clockTime.elapsed();

    qInfo("%ld events (%d steps, %d errors, %d beeps, %d long pastes) in %lld ms", storm.done(),
          storm.steps(), storm.errorsRaised(), storm.beeps(), storm.longPastes(), ms);
    qInfo("a showable year stood in the box after %ld events; %zu different years were shown",
          storm.withYear(), storm.yearsShown());
    qInfo("resident memory: %ld KiB after warm-up, %ld KiB halfway, %ld KiB at the end", rss[0],
          rss[1], rss[2]);
    // The storm must really have reached the places that matter.
    QVERIFY(storm.steps() > 0 && storm.errorsRaised() > 0 && storm.beeps() > 0);
#ifdef OBRIN_STORM_ASAN
    qInfo("built with AddressSanitizer: resident memory is not compared");
#else
    QVERIFY2(rss[2] - rss[1] <= kRssHalfToleranceKiB,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB in the second half")
                            .arg(rss[2] - rss[1])));
    QVERIFY2(rss[2] - rss[0] <= kRssToleranceKiB,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB after the warm-up")
                            .arg(rss[2] - rss[0])));
#endif
}

void StormTest::stormWithTheRealErrorBox() {
    const auto events = long(envNumber("OBRIN_STORM_BOX_EVENTS", kDefaultBoxEvents));
    BoxDismisser dismisser;
    qApp->installEventFilter(&dismisser);
    previousHandler = qInstallMessageHandler(dropSizeHintWarnings);
    // Undone however the test ends.
    const std::unique_ptr<BoxDismisser, void (*)(BoxDismisser *)> undo(
        &dismisser, [](BoxDismisser *d) {
            qApp->removeEventFilter(d);
            qInstallMessageHandler(previousHandler);
        });
    FormWithFakes<ErrorBox> w;
    QVERIFY(w.showActive());
    QCOMPARE(QApplication::focusWidget(), w.form->Edit1);

    Storm storm(*w.form, w.beep,
                {[&] { return dismisser.shown; },
                 [&](const QString &text) {
                     const std::string message =
                         "'" + text.toStdString() + "' は整数ではありません";
                     return dismisser.lastCaption == design::toQString(design::kApplicationTitle) &&
                            dismisser.lastText == QString::fromStdString(message) + u'.';
                 }},
                seed_ + 1);
    QElapsedTimer clockTime;
    clockTime.start();
    const QString failure = storm.run(events);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("%ld events with the real error box (%d boxes) in %lld ms", storm.done(), dismisser.shown,
          clockTime.elapsed());
    QCOMPARE(dismisser.stuck, 0);
    QVERIFY(dismisser.shown > 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(StormTest)
#include "StormTest.moc"
