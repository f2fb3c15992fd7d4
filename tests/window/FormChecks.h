#pragma once

#include "calendar/MonthCalendar.h"
#include "window/Unit1.h"

namespace obrin::testing {

// What a user reads off the window for a year: every calendar on the 1st of its month of it,
// and the logic's year the same.
inline bool showsYear(const TForm1 &form, int year) {
    const auto cals = form.calendars();
    for (int m = 1; m <= 12; ++m) {
        if (cals[std::size_t(m - 1)]->date() != QDate(year, m, 1)) {
            return false;
        }
    }
    return form.currentYear() == year;
}

} // namespace obrin::testing
