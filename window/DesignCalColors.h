#pragma once

#include "calendar/CalColors.h"
#include "window/FormDesign.h"

namespace obrin::design {

// The design's calendar colours as the calendar takes them; the window colour around the
// month is left to the palette.
inline CalColors calColors() {
    const CalendarColours &c = kCalendarColours;
    return {toQColor(c.back),      toQColor(c.text),      toQColor(c.titleBack),
            toQColor(c.titleText), toQColor(c.monthBack), toQColor(c.trailingText)};
}

} // namespace obrin::design
