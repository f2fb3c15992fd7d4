#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <string_view>

class QWidget;

// The window's design at 96 dpi, in device-independent pixels: Qt's high-DPI scaling turns
// every place, size and font height here into the screen's own.
namespace obrin::design {

// Outer place of the window (its frame's top-left corner on the screen).
inline constexpr QPoint kWindowPosition{6, 80};

// The client area the design was drawn for: the outer 1012 x 359 less a 4-pixel sizing border
// on each side and an 18-pixel caption. The window opens at this client size, so the
// bottom-anchored panel sits where it was designed whatever frame the desktop draws.
inline constexpr QSize kClientSize{1004, 333};

// Character heights in pixels.
inline constexpr int kWindowFontPixels = 12;
inline constexpr int kTopRowFontPixels = 27;

// A colour as red, green and blue, 0 to 255.
struct Rgb {
    int red;
    int green;
    int blue;
};

// The colours every month calendar is given. The frame around the month is not set: it
// follows the window colour.
struct CalendarColorDesign {
    Rgb text;         // days of the month: silver
    Rgb titleBack;    // behind the month title: silver
    Rgb titleText;    // the month title: navy
    Rgb monthBack;    // behind the day grid: black
    Rgb trailingText; // days of the neighbouring months: navy
};
inline constexpr CalendarColorDesign kCalendarColors{
    {192, 192, 192}, {192, 192, 192}, {0, 0, 128}, {0, 0, 0}, {0, 0, 128}};

struct ComponentPlace {
    std::string_view name; // the component's objectName
    QRect rect;            // relative to its parent's client area
};

// Every component's place, in the order the window creates them. Cal1..Cal12 are children
// of Panel1; the others of the window.
inline constexpr std::array<ComponentPlace, 16> kComponentPlaces{{
    {"Edit1", {88, 0, 69, 35}},
    {"Button1", {44, 0, 45, 33}},
    {"Button2", {156, 0, 45, 33}},
    {"Panel1", {0, 36, 1002, 297}},
    {"Cal1", {1, 1, 162, 143}},
    {"Cal2", {168, 1, 162, 143}},
    {"Cal3", {336, 1, 162, 143}},
    {"Cal4", {504, 1, 162, 143}},
    {"Cal5", {672, 1, 162, 143}},
    {"Cal6", {840, 1, 162, 143}},
    {"Cal7", {1, 152, 162, 143}},
    {"Cal8", {168, 152, 162, 143}},
    {"Cal9", {336, 152, 162, 143}},
    {"Cal10", {504, 152, 162, 143}},
    {"Cal11", {672, 152, 162, 143}},
    {"Cal12", {840, 152, 162, 143}},
}};

// The designed place of one component; an empty rect for an unknown name.
QRect designedPlace(std::string_view name);

// Puts every component found among `form`'s descendants, by objectName, at its designed place.
void applyDesignedPlaces(QWidget &form);

// Panel1 is anchored left, right and bottom: it keeps its left edge, its distances to the
// right and bottom edges, and its height, so a taller window moves it (and its calendars)
// down and a wider one widens it.
QRect anchoredPanelPlace(QSize clientSize);

} // namespace obrin::design
