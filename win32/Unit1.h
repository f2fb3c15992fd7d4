#pragma once

#include "AccessibleNames.h"
#include "CalendarWheel.h"
#include "FormFonts.h"
#include "StepKeyFilter.h"
#include "design/DesignTable.h"
#include "year/YearForm.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace obrin {

class BeepPort;
class ClockPort;

namespace win32 {

// The one window, of the system's own controls: a year box (EDIT) between "-" and "+"
// (BUTTON) above a panel of twelve month calendars (SysMonthCal32). It builds them by walking
// the design's component table, binds their notifications to the year handlers it inherits
// (YearForm), and shows what leaves a handler in the error box. Creating it runs FormCreate,
// so the window shows today's year from its first paint. It is created hidden; the caller
// shows it.
class TForm1 : public YearForm {
public:
    // Once per process, before the first window.
    static void registerClasses(HINSTANCE instance);

    TForm1(HINSTANCE instance, BeepPort &beeper, const ClockPort &clock);
    ~TForm1();
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND handle() const { return form_; }

    // Components, in the order they are created; the window owns them.
    HWND Edit1 = nullptr;
    HWND Button1 = nullptr;
    HWND Button2 = nullptr;
    HWND Panel1 = nullptr;
    // Cal1 to Cal12, children of Panel1: calendar N-1 shows month N.
    const std::array<HWND, 12> &calendars() const { return calendars_; }

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(HWND control, UINT code);
    void createComponents(HINSTANCE instance);
    void setUpCalendar(HWND calendar) const;
    static void applyCalendarColours(HWND calendar);
    // Places, sizes and fonts at the window's dpi.
    void applyDesign(UINT dpi);
    void placePanel();
    // The control made for a component of the table.
    HWND handleOf(const design::Component &component) const;
    HWND handleNamed(std::string_view name);
    // Runs a handler for an event; an error that leaves it goes to the error box instead of
    // through the window procedure.
    template <typename Handler> void dispatch(Handler &&handler);

    HWND form_ = nullptr;
    UINT dpi_ = 96;
    // Every component's control, in the order of the table.
    std::array<HWND, design::kComponents.size()> components_{};
    std::array<HWND, 12> calendars_{};
    std::unique_ptr<FormFonts> fonts_;
    std::optional<StepKeyFilter> stepKeys_;
    // The year box's name and the buttons' descriptions for screen readers, in the user's
    // language; cleared on WM_DESTROY.
    std::optional<AccessibleNames> accessibleNames_;
    HWND lastFocus_ = nullptr;
    CalendarWheel wheel_;
};

} // namespace win32
} // namespace obrin
