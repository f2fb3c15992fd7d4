// Drives the year logic through a sequence of user actions decoded from the input, against the
// recording fakes, and after every action compares what a user would see (box text, each
// calendar, beeps, errors) with the model of the rules.
//
// Input layout, kept readable so that seeds can be written by hand:
//   byte 0    set-up. Bits 0-1: which dates the calendars refuse. 0: none; 1: every calendar
//             refuses dates before 14 September 1752; 2: every calendar refuses dates before
//             1 January of year YYYY; 3: calendar N refuses dates before a day of year YYYY
//             picked by its own byte, so that a year can be refused part-way.
//             Bit 2: start without the window's creation event.
//   4 bytes   today's year as four digits (each byte modulo 10; 0000 reads as 1)
//   2 bytes   today's month and day
//   4 bytes   YYYY, with set-up 2 or 3; 12 bytes, one per calendar, with set-up 3
//   actions, each one byte followed by its operands:
//     t n b...      paste n % 24 raw bytes         n n b...   type a digit-heavy text
//     a c           type c at the end               i p c      type c at position p
//     x p           delete the character at p       c          clear the box
//     L lo hi k n b...  paste a long text (up to 32767 bytes; see longText)
//     + -           click "+" or "-"
//     k key shift   release a key (one byte: '&' is Up, '(' is Down, 'U', 'D')
//     K lo hi shift release a key with a 16-bit code
//     s             run ShowYear directly, as the window's creation does
//   Any other byte picks an action by its value.

#include "Report.h"
#include "YearModel.h"

#include "runtime/Exceptions.h"
#include "tests/year/FakePorts.h"
#include "year/KeyCodes.h"
#include "year/YearLogic.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace obrin;
using obrin::fuzz::printable;
using obrin::fuzz::referenceDate;
using obrin::fuzz::referenceNoNumberMessage;
using obrin::fuzz::referenceStrToInt;
using obrin::fuzz::YearModel;

constexpr int kMaxActions = 200;
constexpr int kMaxLongTexts = 6; // each costs a few copies of 32 KB
constexpr std::size_t kLongestText = 32767;

// Reads the input front to back; past its end every byte reads as 0.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t word() {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    std::string bytes(std::size_t n) {
        n = std::min(n, size_ - std::min(pos_, size_));
        std::string out(reinterpret_cast<const char *>(data_) + pos_, n);
        pos_ += n;
        return out;
    }
    unsigned digits4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value * 10 + byte() % 10;
        }
        return value == 0 ? 1 : value;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Texts a user pastes by the page: long runs of padding around a number, or of digits.
std::string longText(Input &in) {
    const std::size_t length = 1 + in.word() % kLongestText;
    const std::uint8_t kind = in.byte();
    std::string chunk = in.bytes(in.byte() % 8);
    if (chunk.empty()) {
        chunk = "2004";
    }
    chunk.resize(std::min(chunk.size(), length));
    const std::size_t padding = length - chunk.size();
    switch (kind % 6) {
    case 0:
        return std::string(padding, ' ') + chunk;
    case 1:
        return std::string(padding, '0') + chunk;
    case 2:
        return std::string(length, '9');
    case 3: {
        std::string text;
        while (text.size() < length) {
            text += chunk;
        }
        text.resize(length);
        return text;
    }
    case 4:
        return chunk + std::string(padding, ' ');
    default:
        return "-" + std::string(padding > 0 ? padding - 1 : 0, '0') + chunk;
    }
}

std::string digitHeavy(Input &in) {
    static constexpr std::string_view kAlphabet =
        "0123456789012345678901234567890123456789012345678901234567890123456789 +-$AfG\t.x";
    std::string text(in.byte() % 12, '\0');
    for (char &c : text) {
        c = kAlphabet[in.byte() % kAlphabet.size()];
    }
    return text;
}

class Run {
public:
    explicit Run(Input &in) : in_(in) {
        box_.onChange = [this] {
            try {
                logic_.Edit1Change();
            } catch (...) {
                report("an exception left Edit1Change");
            }
        };
    }

    void go() {
        const std::uint8_t setUp = in_.byte();
        const auto todaysYear = static_cast<std::uint16_t>(in_.digits4());
        const unsigned todaysMonth = 1 + in_.byte() % 12;
        const unsigned todaysDay = 1 + in_.byte() % 28;
        clock_.date = referenceDate(todaysYear, todaysMonth, todaysDay);
        setLimits(setUp & 3);

        if ((setUp & 4) == 0) {
            action_ = "FormCreate";
            startAction();
            model_.formCreate(todaysYear);
            try {
                logic_.FormCreate();
            } catch (...) {
                report("an exception left FormCreate");
            }
            check(/*showsAnyYear=*/true);
        }

        int longTexts = 0;
        for (int n = 0; n < kMaxActions && !in_.done(); ++n) {
            act(longTexts);
        }
    }

private:
    void setLimits(unsigned mode) {
        if (mode == 0) {
            return;
        }
        if (mode == 1) {
            for (unsigned m = 0; m < 12; ++m) {
                setLowest(m, referenceDate(1752, 9, 14));
            }
            return;
        }
        const unsigned year = in_.digits4();
        for (unsigned m = 0; m < 12; ++m) {
            if (mode == 2) {
                setLowest(m, referenceDate(year, 1, 1));
            } else {
                const std::uint8_t pick = in_.byte();
                setLowest(m, referenceDate(year, 1 + pick % 12, 1 + pick / 12 % 28));
            }
        }
    }
    void setLowest(unsigned calendar, double date) {
        cals_[calendar].lowest = date;
        model_.lowest[calendar] = date;
    }

    void act(int &longTexts) {
        static constexpr std::string_view kActions = "tnaixcL+-kKs";
        char code = static_cast<char>(in_.byte());
        if (kActions.find(code) == std::string_view::npos) {
            code = kActions[static_cast<std::uint8_t>(code) % kActions.size()];
        }
        const std::string &now = model_.text;
        switch (code) {
        case 't':
            return type("paste", in_.bytes(in_.byte() % 24));
        case 'n':
            return type("type", digitHeavy(in_));
        case 'a':
            return type("type at the end", now + static_cast<char>(in_.byte()));
        case 'i': {
            const std::size_t at = in_.byte() % (now.size() + 1);
            std::string text = now;
            text.insert(at, 1, static_cast<char>(in_.byte()));
            return type("type inside", text);
        }
        case 'x': {
            if (now.empty()) {
                return;
            }
            std::string text = now;
            text.erase(in_.byte() % now.size(), 1);
            return type("delete", text);
        }
        case 'c':
            return type("clear", "");
        case 'L':
            if (++longTexts > kMaxLongTexts) {
                return;
            }
            return type("paste long", longText(in_));
        case '+':
            return step("Button2Click", +1, [this] { logic_.Button2Click(); });
        case '-':
            return step("Button1Click", -1, [this] { logic_.Button1Click(); });
        case 'k':
            return keyUp(in_.byte());
        case 'K':
            return keyUp(in_.word());
        default:
            return showYear();
        }
    }

    // Typing and pasting reach the logic only through the box's change event.
    void type(const char *how, const std::string &text) {
        action_ = std::string(how) + " '" + printable(text) + "'";
        startAction();
        model_.write(text);
        box_.type(text);
        check(/*showsAnyYear=*/false);
    }

    template <typename Handler>
    void step(const char *name, std::int32_t delta, Handler handler, VirtualKey *key = nullptr) {
        if (key == nullptr) {
            action_ = name;
        }
        startAction();
        const std::string textBefore = model_.text;
        const VirtualKey keyBefore = key != nullptr ? *key : 0;
        const bool mustThrow = !model_.step(delta);
        bool threw = false;
        try {
            handler();
        } catch (const runtime::EConvertError &e) {
            threw = true;
            if (!mustThrow) {
                report(std::string("EConvertError from a whole number: ") + e.message());
            }
            const std::string want = referenceNoNumberMessage(textBefore);
            if (e.message() != want) {
                report("message '" + printable(e.message()) + "', expected '" + printable(want) +
                       "'");
            }
        } catch (const std::exception &e) {
            report(std::string("an error other than EConvertError left the handler: ") + e.what());
        } catch (...) {
            report("a non-standard exception left the handler");
        }
        if (mustThrow && !threw) {
            report("no EConvertError for a text that is no whole number");
        }
        if (key != nullptr) {
            const VirtualKey want = threw ? keyBefore : 0;
            if (*key != want) {
                report("key left at " + std::to_string(*key) + ", expected " +
                       std::to_string(want));
            }
        }
        check(/*showsAnyYear=*/false);
    }

    void keyUp(VirtualKey code) {
        const auto shift = static_cast<ShiftState>(in_.byte() & 7);
        action_ = "Edit1KeyUp " + std::to_string(code) + " shift " +
                  std::to_string(static_cast<int>(shift));
        VirtualKey key = code;
        const auto release = [this, &key, shift] { logic_.Edit1KeyUp(key, shift); };
        if (code == 38 || code == 85) {
            return step("", +1, release, &key);
        }
        if (code == 40 || code == 68) {
            return step("", -1, release, &key);
        }
        startAction();
        try {
            release();
        } catch (...) {
            report("an exception left Edit1KeyUp for a key that steps nothing");
        }
        if (key != code) {
            report("a key that steps nothing was changed to " + std::to_string(key));
        }
        check(/*showsAnyYear=*/false);
    }

    void showYear() {
        action_ = "ShowYear on '" + printable(model_.text) + "'";
        startAction();
        model_.showYear();
        try {
            logic_.ShowYear();
        } catch (...) {
            report("an exception left ShowYear");
        }
        if (model_.unsettled) {
            // What a number below 1 shows is open; it must still be one of the outcomes the
            // rules allow (the checks that need no model), and the model follows the product.
            checkShape(true);
            if (!box_.writes.empty() || box_.text() != model_.text) {
                report("ShowYear on a number below 1 wrote the box");
            }
            if (beep_.count - beepsBefore_ > 1) {
                report("ShowYear on a number below 1 beeped more than once");
            }
            model_.unsettled = false;
            model_.currentYear = logic_.currentYear();
            model_.beeps = beep_.count;
            for (unsigned m = 0; m < 12; ++m) {
                model_.dates[m] = cals_[m].date;
                model_.sets[m] = cals_[m].sets;
            }
            return;
        }
        check(/*showsAnyYear=*/true);
    }

    void startAction() {
        for (unsigned m = 0; m < 12; ++m) {
            before_[m] = cals_[m].date;
        }
        beepsBefore_ = beep_.count;
        box_.writes.clear();
        model_.writes.clear();
    }

    // The rules' outcome, field by field.
    void check(bool showsAnyYear) {
        checkShape(showsAnyYear);
        if (box_.text() != model_.text) {
            report("box holds '" + printable(box_.text()) + "', expected '" +
                   printable(model_.text) + "'");
        }
        if (box_.writes != model_.writes) {
            std::string got;
            std::string want;
            for (const auto &w : box_.writes) {
                got += " '" + printable(w) + "'";
            }
            for (const auto &w : model_.writes) {
                want += " '" + printable(w) + "'";
            }
            report("box writes" + got + ", expected" + want);
        }
        if (logic_.currentYear() != model_.currentYear) {
            report("current year " + std::to_string(logic_.currentYear()) + ", expected " +
                   std::to_string(model_.currentYear));
        }
        for (unsigned m = 0; m < 12; ++m) {
            if (cals_[m].date != model_.dates[m] || cals_[m].sets != model_.sets[m]) {
                report("Cal" + std::to_string(m + 1) + " holds day " +
                       std::to_string(cals_[m].date) + " set " + std::to_string(cals_[m].sets) +
                       " times, expected day " + std::to_string(model_.dates[m]) + " set " +
                       std::to_string(model_.sets[m]) + " times");
            }
        }
        if (beep_.count != model_.beeps) {
            report("beeped " + std::to_string(beep_.count - beepsBefore_) + " times, expected " +
                   std::to_string(model_.beeps - beepsBefore_));
        }
    }

    // What must hold after any action, model or not: the calendars are the first days of
    // months 1.. k of the current year and the rest kept their dates, with k = 12 unless the
    // action beeped; a year shown from the box lies between 1000 and 9999.
    void checkShape(bool showsAnyYear) {
        const std::uint16_t year = logic_.currentYear();
        unsigned moved = 0;
        while (moved < 12 && cals_[moved].date == referenceDate(year, moved + 1, 1)) {
            ++moved;
        }
        bool anyChanged = false;
        for (unsigned m = 0; m < 12; ++m) {
            anyChanged = anyChanged || cals_[m].date != before_[m];
            if (m >= moved && cals_[m].date != before_[m]) {
                report("Cal" + std::to_string(m + 1) +
                       " changed, but not to its month of the current year " +
                       std::to_string(year) + " after the months before it");
            }
        }
        const bool beeped = beep_.count != beepsBefore_;
        if (anyChanged && !beeped && moved != 12) {
            report("calendars changed without a beep, but not all to the current year");
        }
        if (anyChanged && !showsAnyYear && (year < 1000 || year > 9999)) {
            report("calendars moved to year " + std::to_string(year) + ", outside 1000..9999");
        }
    }

    [[noreturn]] void report(const std::string &what) {
        obrin::fuzz::fail(what + "\n  during: " + action_ + "\n  box now '" +
                          printable(box_.text()) + "', model '" + printable(model_.text) + "'");
    }

    static YearLogic::Calendars refs(std::array<testing::FakeCalendar, 12> &cals) {
        return {cals[0], cals[1], cals[2], cals[3], cals[4],  cals[5],
                cals[6], cals[7], cals[8], cals[9], cals[10], cals[11]};
    }

    Input &in_;
    testing::FakeYearBox box_;
    std::array<testing::FakeCalendar, 12> cals_;
    testing::FakeClock clock_;
    testing::FakeBeep beep_;
    YearLogic logic_{box_, refs(cals_), clock_, beep_};
    YearModel model_;
    std::string action_;
    std::array<double, 12> before_{};
    int beepsBefore_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Input in(data, size);
    Run(in).go();
    return 0;
}
