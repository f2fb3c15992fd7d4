#pragma once

#include "calendar/CalColors.h"
#include "window/FormDesign.h"

namespace obrin::design {

// The design's calendar colours as the calendar takes them; the window colour around the
// month is left to the palette.
inline CalColors calColors() {
    const CalendarColours &c = kCalendarColours;
    // The today ring keeps the calendar's own red.
    return {toQColor(c.back),
            toQColor(c.text),
            toQColor(c.titleBack),
            toQColor(c.titleText),
            toQColor(c.monthBack),
            toQColor(c.trailingText),
            QColor()};
}

} // namespace obrin::design
