#include "YearLogic.h"

#include "runtime/Conversions.h"
#include "runtime/Exceptions.h"

namespace obrin {

namespace {
constexpr std::int32_t kHighestYear = 9999;
constexpr std::int32_t kLowestTypedYear = 1000;
} // namespace

YearLogic::YearLogic(YearBoxPort &yearBox, const Calendars &calendars, const ClockPort &clock,
                     BeepPort &beeper)
    : yearBox_(yearBox), calendars_(calendars), clock_(clock), beeper_(beeper) {}

void YearLogic::FormCreate() {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    runtime::DecodeDate(clock_.today(), year, month, day);
    currentYear_ = year;
    // Unless today's year is already in the box, this write runs ShowYear once by itself.
    yearBox_.setText(runtime::IntToStr(year));
    ShowYear();
}

void YearLogic::ShowYear() {
    std::int32_t number = 0;
    try {
        number = runtime::StrToInt(yearBox_.text());
    } catch (const runtime::Exception &) {
        beeper_.beep();
        return;
    }

    // Compared on the whole 32-bit number, before it is narrowed to the 16-bit year.
    if (number > kHighestYear) {
        currentYear_ = kHighestYear;
        // Runs ShowYear again, nested, for "9999"; this run then sets the same dates.
        yearBox_.setText(runtime::IntToStr(kHighestYear));
    } else {
        currentYear_ = static_cast<std::uint16_t>(number);
    }

    try {
        for (std::uint16_t month = 1; month <= 12; ++month) {
            // Built right before it is written, so a failure leaves earlier months moved.
            const runtime::TDate first = runtime::EncodeDate(currentYear_, month, 1);
            calendars_[month - 1].get().setDate(first);
        }
    } catch (const runtime::Exception &) {
        beeper_.beep();
    }
}

void YearLogic::Edit1Change() {
    const std::string text = yearBox_.text();
    if (text.empty()) {
        return;
    }
    // A text that is no number counts as a year, so that ShowYear beeps for it.
    if (runtime::StrToIntDef(text, kLowestTypedYear) >= kLowestTypedYear) {
        ShowYear();
    }
}

void YearLogic::step(std::uint32_t delta) {
    const std::int32_t number = runtime::StrToInt(yearBox_.text());
    // Wraps around the 32-bit range in unsigned arithmetic: signed overflow is undefined.
    const auto stepped = static_cast<std::int32_t>(static_cast<std::uint32_t>(number) + delta);
    yearBox_.setText(runtime::IntToStr(stepped));
}

void YearLogic::Button1Click() {
    step(static_cast<std::uint32_t>(-1));
}

void YearLogic::Button2Click() {
    step(1);
}

void YearLogic::Edit1KeyUp(VirtualKey &key, ShiftState /*shift*/) {
    if (key == vk::Up || key == vk::U) {
        Button2Click();
        key = 0;
    } else if (key == vk::Down || key == vk::D) {
        Button1Click();
        key = 0;
    }
}

} // namespace obrin
