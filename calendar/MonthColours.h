#pragma once

#include <QColor>
#include <QPalette>

#include "design/DesignTable.h"

namespace obrin {

// The colours a month is painted in, part by part: the calendar's colours with each desktop
// colour read from its palette.
using MonthColours = design::CalendarColoursOf<QColor>;

// An RGB colour as it is; a desktop colour as `palette` has it now.
QColor paletteColour(design::Colour colour, const QPalette &palette);

// Each of the design's colours so.
MonthColours paletteColours(const design::CalendarColours &colours, const QPalette &palette);

} // namespace obrin
