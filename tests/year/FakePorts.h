#pragma once

// Small recording stand-ins for what the year logic drives, so tests can assert what a user
// would see: the box's text, each calendar's date and the beeps.

#include "runtime/DateTime.h"
#include "runtime/Exceptions.h"
#include "year/BeepPort.h"
#include "year/CalendarPort.h"
#include "year/ClockPort.h"
#include "year/YearBoxPort.h"

#include <functional>
#include <string>
#include <vector>

namespace obrin::testing {

// Runs the change handler inside a write of a different text, as the real box does.
class FakeYearBox final : public YearBoxPort {
public:
    std::string text() const override { return text_; }
    void setText(const std::string &text) override {
        if (text == text_) {
            return;
        }
        text_ = text;
        writes.push_back(text);
        if (onChange) {
            onChange();
        }
    }
    // What the user typing or pasting does: the text changes, then the change event.
    void type(const std::string &text) { setText(text); }

    std::function<void()> onChange;
    std::vector<std::string> writes;

private:
    std::string text_ = "2001";
};

// Refuses dates below `lowest`, like a real calendar with a limited range.
class FakeCalendar final : public CalendarPort {
public:
    void setDate(runtime::TDate date) override {
        if (date < lowest) {
            throw runtime::ECommonCalendarError();
        }
        this->date = date;
        ++sets;
    }

    runtime::TDate date = -1e9; // a design-time value no test expects
    runtime::TDate lowest = -1e9;
    int sets = 0;
};

class FakeClock final : public ClockPort {
public:
    runtime::TDate today() const override { return date; }
    runtime::TDate date = runtime::EncodeDate(2026, 12, 15);
};

class FakeBeep final : public BeepPort {
public:
    void beep() override { ++count; }
    int count = 0;
};

} // namespace obrin::testing
