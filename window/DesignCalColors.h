#pragma once

#include "calendar/CalColors.h"
#include "window/FormDesign.h"

namespace obrin::design {

// The design's calendar colours as the calendar takes them; BackColor left to the palette.
inline CalColors calColors() {
    const auto colour = [](Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    const CalendarColorDesign &c = kCalendarColors;
    return {QColor(),
            colour(c.text),
            colour(c.titleBack),
            colour(c.titleText),
            colour(c.monthBack),
            colour(c.trailingText)};
}

} // namespace obrin::design
