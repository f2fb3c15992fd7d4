#pragma once

#include "BeepPort.h"
#include "CalendarPort.h"
#include "ClockPort.h"
#include "KeyCodes.h"
#include "YearBoxPort.h"
#include "YearLogic.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace obrin {

// The component that raised an event, as its front end knows it (a QObject, an HWND). Every
// handler takes it as `Sender`, as a window's event handlers do, and none looks at it.
using EventSource = const void *;

// The year half of the main window, the same for every front end: the year logic bound to the
// window's year box and twelve calendars, and the window's handlers. A front end's TForm1 is
// one of these: it creates its controls, calls bindYear with its own adapters, forwards each
// control's event to the handler of the same name, and catches what leaves a handler for its
// error box, in one place.
//
// The handlers do what YearLogic's of the same names do and throw what those throw.
class YearForm {
public:
    YearForm(const YearForm &) = delete;
    YearForm &operator=(const YearForm &) = delete;

    // Once, as the window is created: today's year into the box and the calendars.
    void FormCreate(EventSource Sender);
    // The year box's text changed.
    void Edit1Change(EventSource Sender);
    // "-" and "+".
    void Button1Click(EventSource Sender);
    void Button2Click(EventSource Sender);
    // A key let go in the year box; `Key` is cleared to 0 when the release was used.
    void Edit1KeyUp(EventSource Sender, VirtualKey &Key, ShiftState Shift);

    // Whether bindYear has run. A control may report events while the window is still being
    // built (an edit control's change on creation); those are nobody's input.
    bool yearBound() const { return logic_.has_value(); }

    // The year the calendars show or are being set to; 0 until FormCreate.
    std::uint16_t currentYear() const { return logic_ ? logic_->currentYear() : 0; }

protected:
    YearForm() = default;
    ~YearForm() = default;

    // Binds the year logic to the window's controls, each seen through the front end's adapter
    // for it: `BoxAdapter` made from `box`, and a `CalendarAdapter` made from each of
    // `calendars`, whose element N-1 shows month N. Call once, after the controls exist.
    template <typename BoxAdapter, typename CalendarAdapter, typename Box, typename Calendar>
    void bindYear(Box &&box, const std::array<Calendar, 12> &calendars, const ClockPort &clock,
                  BeepPort &beeper) {
        Adapters adapters;
        adapters.yearBox = std::make_unique<BoxAdapter>(std::forward<Box>(box));
        for (std::size_t i = 0; i < calendars.size(); ++i) {
            adapters.calendars[i] = std::make_unique<CalendarAdapter>(calendars[i]);
        }
        bind(std::move(adapters), clock, beeper);
    }

private:
    struct Adapters {
        std::unique_ptr<YearBoxPort> yearBox;
        std::array<std::unique_ptr<CalendarPort>, 12> calendars;
    };

    void bind(Adapters adapters, const ClockPort &clock, BeepPort &beeper);
    YearLogic &logic();

    Adapters adapters_;
    std::optional<YearLogic> logic_;
};

} // namespace obrin
