#pragma once

#include "CalendarAdapter.h"
#include "FormFonts.h"
#include "StepKeys.h"
#include "YearBoxAdapter.h"
#include "year/KeyCodes.h"
#include "year/YearLogic.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

namespace obrin {

class BeepPort;
class ClockPort;

namespace win32 {

// The one window, of the system's own controls: a year box (EDIT) between "-" and "+"
// (BUTTON) above a panel of twelve month calendars (SysMonthCal32). It builds them from the
// design table, binds their notifications to the handlers below and hands those to the year
// logic, which decides everything. Creating it runs FormCreate, so the window shows today's
// year from its first paint. It is created hidden; the caller shows it.
class TForm1 {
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
    HWND Cal1 = nullptr;
    HWND Cal2 = nullptr;
    HWND Cal3 = nullptr;
    HWND Cal4 = nullptr;
    HWND Cal5 = nullptr;
    HWND Cal6 = nullptr;
    HWND Cal7 = nullptr;
    HWND Cal8 = nullptr;
    HWND Cal9 = nullptr;
    HWND Cal10 = nullptr;
    HWND Cal11 = nullptr;
    HWND Cal12 = nullptr;

    // Event handlers. The step handlers throw runtime::EConvertError on a year box that holds no
    // whole number; the bindings catch it for the error box.
    void FormCreate();
    void Edit1Change();
    void Button1Click();
    void Button2Click();
    void Edit1KeyUp(VirtualKey &Key, ShiftState Shift);

    // Calendar N-1 shows month N.
    std::array<HWND, 12> calendars() const;

    std::uint16_t currentYear() const { return year_->logic.currentYear(); }

private:
    struct YearBinding {
        YearBinding(HWND edit, const std::array<HWND, 12> &calendars, const ClockPort &clock,
                    BeepPort &beeper);
        YearBoxAdapter yearBox;
        std::array<CalendarAdapter, 12> calendars;
        YearLogic logic;
    };

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(HWND control, UINT code);
    void createComponents(HINSTANCE instance);
    void setUpCalendar(HWND calendar) const;
    static void applyCalendarColours(HWND calendar);
    // Places, sizes and fonts at the window's dpi.
    void applyDesign(UINT dpi);
    void placePanel();
    HWND &componentHandle(std::size_t index);
    // Runs a handler for an event; an error that leaves it goes to the error box instead of
    // through the window procedure.
    template <typename Handler> void dispatch(Handler &&handler);

    HWND form_ = nullptr;
    UINT dpi_ = 96;
    std::unique_ptr<FormFonts> fonts_;
    std::optional<YearBinding> year_;
    std::optional<StepKeys> stepKeys_;
    HWND lastFocus_ = nullptr;
};

} // namespace win32
} // namespace obrin
