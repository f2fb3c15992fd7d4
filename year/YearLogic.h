#pragma once

#include "BeepPort.h"
#include "CalendarPort.h"
#include "ClockPort.h"
#include "KeyCodes.h"
#include "YearBoxPort.h"

#include <array>
#include <cstdint>
#include <functional>

namespace obrin {

// What the window does with its year: the year box's text is turned into twelve month
// calendars of one year, and typing, the two step buttons and the four step keys change that
// text. The window forwards its events to the handlers of the same names and decides nothing
// itself.
//
// Everything runs on one thread; handlers call each other synchronously, and a write of the
// year box runs Edit1Change nested inside it.
class YearLogic {
public:
    // Calendar N-1 shows month N.
    using Calendars = std::array<std::reference_wrapper<CalendarPort>, 12>;

    YearLogic(YearBoxPort &yearBox, const Calendars &calendars, const ClockPort &clock,
              BeepPort &beeper);

    // Once, as the window is created: today's year into the box and the calendars.
    void FormCreate();

    // Shows the year written in the box: years above 9999 are written back as 9999. A text
    // that is no whole number, or a year that cannot be built or shown, beeps once; calendars
    // set before a failing month keep the new year. Never throws.
    void ShowYear();

    // The box's text changed: empty does nothing, numbers below 1000 do nothing, anything
    // else (no number included) goes to ShowYear.
    void Edit1Change();

    // "-" and "+": one year back or on, wrapping around the 32-bit range. A box that holds
    // no whole number throws runtime::EConvertError before anything is written.
    void Button1Click();
    void Button2Click();

    // A key released in the year box. Up or U steps on, Down or D steps back, whatever
    // modifiers are held, and `key` is cleared to 0 to say the release was used. Throws as
    // the step does.
    void Edit1KeyUp(VirtualKey &key, ShiftState shift);

    // The year the calendars show or are being set to; 0 before FormCreate.
    std::uint16_t currentYear() const { return currentYear_; }

private:
    void step(std::uint32_t delta);

    YearBoxPort &yearBox_;
    Calendars calendars_;
    const ClockPort &clock_;
    BeepPort &beeper_;
    std::uint16_t currentYear_ = 0;
};

} // namespace obrin
