#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The main window as designed, at 96 dpi in pixels, as plain data: places, sizes, texts, fonts
// and colours. Both front ends build their window from it (window/ with Qt, win32/ with Win32),
// each scaling it to its screen's density, so the two cannot drift apart.
namespace obrin::design {

struct Point {
    int x;
    int y;
    friend constexpr bool operator==(const Point &, const Point &) = default;
};

struct Size {
    int width;
    int height;
    friend constexpr bool operator==(const Size &, const Size &) = default;
};

struct Rect {
    int left;
    int top;
    int width;
    int height;
    constexpr int right() const { return left + width; }  // one past the last column
    constexpr int bottom() const { return top + height; } // one past the last row
    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

// A colour given by its red, green and blue, or one of the desktop's own colours, which
// follow the user's colour scheme.
struct Colour {
    enum class Kind : std::uint8_t {
        Rgb,
        Window,
        WindowText,
        ButtonFace,
        Highlight,
        HighlightText,
        GrayText
    };
    Kind kind;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {Kind::Rgb, r, g, b};
    }
    static constexpr Colour system(Kind kind) { return {kind}; }
    friend constexpr bool operator==(const Colour &, const Colour &) = default;
};

inline constexpr Colour kSilver = Colour::rgb(192, 192, 192);
inline constexpr Colour kNavy = Colour::rgb(0, 0, 128);
inline constexpr Colour kBlack = Colour::rgb(0, 0, 0);
inline constexpr Colour kWindowColour = Colour::system(Colour::Kind::Window);
inline constexpr Colour kWindowTextColour = Colour::system(Colour::Kind::WindowText);
inline constexpr Colour kButtonFaceColour = Colour::system(Colour::Kind::ButtonFace);

// A plain face (no bold, italic, underline or strike-out) in the window-text colour.
struct Font {
    std::string_view family; // UTF-8
    std::uint8_t charset;    // Windows character-set number
    int height;              // negative: character height in pixels, without the leading
    constexpr int pixels() const { return height < 0 ? -height : height; }
};

inline constexpr std::string_view kFontFamily = "ＭＳ Ｐゴシック";
inline constexpr std::uint8_t kShiftJisCharset = 128;
inline constexpr Font kWindowFont{kFontFamily, kShiftJisCharset, -12};
inline constexpr Font kTopRowFont{kFontFamily, kShiftJisCharset, -27};

// The window: its name, caption, outer place on the screen and the client area it was drawn
// for. The outer 1012 x 359 is this client area in a frame of 4-pixel sizing borders and an
// 18-pixel caption; a front end opens the window at the client size, whatever frame its
// desktop draws, so that the bottom-anchored panel sits where it was designed.
inline constexpr std::string_view kFormName = "Form1";
inline constexpr std::string_view kFormCaption = "Obrin";
// The application's title, which its message boxes are captioned with.
inline constexpr std::string_view kApplicationTitle = "Obrin";
inline constexpr Point kFormPlace{6, 80};
inline constexpr Size kFormOuterSize{1012, 359};
inline constexpr Size kFormClientSize{1004, 333};
inline constexpr Colour kFormColour = kButtonFaceColour;

enum class Kind : std::uint8_t { YearBox, Button, Panel, MonthCalendar };

// One component. `tabOrder` ranks it among its siblings; only the year box and the buttons
// are tab stops (isTabStop). `font` is null for the window's own font.
struct Component {
    std::string_view name;
    Kind kind;
    std::string_view parent; // kFormName, or the name of the component that holds it
    Rect place;              // relative to the parent's client area
    std::string_view text;   // caption or text, UTF-8
    const Font *font;
    int tabOrder;
    int month; // 1 to 12 for a calendar, 0 otherwise
};

// Every component, in the order the window creates them.
inline constexpr std::array<Component, 16> kComponents{{
    {"Edit1", Kind::YearBox, kFormName, {88, 0, 69, 35}, "2001", &kTopRowFont, 0, 0},
    {"Button1", Kind::Button, kFormName, {44, 0, 45, 33}, "-", &kTopRowFont, 2, 0},
    {"Button2", Kind::Button, kFormName, {156, 0, 45, 33}, "+", &kTopRowFont, 1, 0},
    {"Panel1", Kind::Panel, kFormName, {0, 36, 1002, 297}, "Panel1", nullptr, 3, 0},
    {"Cal1", Kind::MonthCalendar, "Panel1", {1, 1, 162, 143}, "", nullptr, 0, 1},
    {"Cal2", Kind::MonthCalendar, "Panel1", {168, 1, 162, 143}, "", nullptr, 1, 2},
    {"Cal3", Kind::MonthCalendar, "Panel1", {336, 1, 162, 143}, "", nullptr, 2, 3},
    {"Cal4", Kind::MonthCalendar, "Panel1", {504, 1, 162, 143}, "", nullptr, 3, 4},
    {"Cal5", Kind::MonthCalendar, "Panel1", {672, 1, 162, 143}, "", nullptr, 4, 5},
    {"Cal6", Kind::MonthCalendar, "Panel1", {840, 1, 162, 143}, "", nullptr, 5, 6},
    {"Cal7", Kind::MonthCalendar, "Panel1", {1, 152, 162, 143}, "", nullptr, 6, 7},
    {"Cal8", Kind::MonthCalendar, "Panel1", {168, 152, 162, 143}, "", nullptr, 7, 8},
    {"Cal9", Kind::MonthCalendar, "Panel1", {336, 152, 162, 143}, "", nullptr, 8, 9},
    {"Cal10", Kind::MonthCalendar, "Panel1", {504, 152, 162, 143}, "", nullptr, 9, 10},
    {"Cal11", Kind::MonthCalendar, "Panel1", {672, 152, 162, 143}, "", nullptr, 10, 11},
    {"Cal12", Kind::MonthCalendar, "Panel1", {840, 152, 162, 143}, "", nullptr, 11, 12},
}};

// The panel: a raised bevel one pixel wide, in the window's colour, its caption centred.
inline constexpr int kPanelBevelWidth = 1;
inline constexpr Colour kPanelColour = kFormColour;

// How a month calendar looks, part by part, in colours of type C: the design's own (Colour) here,
// a toolkit's in a front end, so that the parts are listed once.
template <typename C> struct CalendarColoursOf {
    C back;         // around the month
    C text;         // days of the month
    C titleBack;    // behind the month title
    C titleText;    // the month title
    C monthBack;    // behind the day grid
    C trailingText; // days of the neighbouring months
    C todayRing;    // the circle around today, in the grid and before the today line

    // The same parts, each colour turned into another by `f`.
    template <typename F> constexpr auto map(F f) const {
        return CalendarColoursOf<decltype(f(back))>{f(back),      f(text),      f(titleBack),
                                                    f(titleText), f(monthBack), f(trailingText),
                                                    f(todayRing)};
    }
    friend constexpr bool operator==(const CalendarColoursOf &,
                                     const CalendarColoursOf &) = default;
};
using CalendarColours = CalendarColoursOf<Colour>;

// A month calendar that is told no colours follows the desktop's, as the common control does,
// but for today's ring: the control draws it in pure red whatever the scheme.
inline constexpr CalendarColours kDesktopCalendarColours{
    kWindowColour,
    kWindowTextColour,
    Colour::system(Colour::Kind::Highlight),
    Colour::system(Colour::Kind::HighlightText),
    kWindowColour,
    Colour::system(Colour::Kind::GrayText),
    Colour::rgb(255, 0, 0)};

// How every month calendar of the window looks: silver days on a black grid under a silver
// title band with navy text, navy days of the neighbouring months, the window colour around
// the month, and today in the common control's red (which the Windows control draws of its own
// accord: it takes no colour for it).
inline constexpr CalendarColours kCalendarColours{
    kWindowColour, kSilver, kSilver, kNavy, kBlack, kNavy, kDesktopCalendarColours.todayRing};

// The one month calendar's settings besides its colours: one month shown, a single selected
// day, no week numbers, today circled and named at the foot, the arrows moving one month.
struct CalendarSettings {
    bool weekNumbers;
    bool multiSelect;
    bool todayCircle;
    bool todayLine;
    int scrollMonths;
};
inline constexpr CalendarSettings kCalendarSettings{false, false, true, true, 1};

// The component of that name; null for an unknown one.
const Component *findComponent(std::string_view name);

// Whether Tab and Shift+Tab stop at a component of this kind.
constexpr bool isTabStop(Kind kind) {
    return kind == Kind::YearBox || kind == Kind::Button;
}

// The components held by `parent` (kFormName or a component's name), by their tab order.
std::vector<const Component *> inTabOrder(std::string_view parent);

// Panel1 is anchored to the window's left, right and bottom edges, not to its top: it keeps
// its left edge, its distances to the right and bottom edges and its height, so a taller
// window moves it (and its calendars) down and a wider one widens it. `designedPanel` and
// `designedClient` are the design's, scaled to the same density as `clientSize`.
Rect anchoredPanelPlace(Size clientSize, Rect designedPanel, Size designedClient);

// The same at the design's own density.
Rect anchoredPanelPlace(Size clientSize);

} // namespace obrin::design
