#pragma once

#include "support/RecordingErrors.h"
#include "year/FakePorts.h"

#include "calendar/MonthCalendar.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include <memory>

namespace obrin::testing {

// The window with its ports faked: a beep that counts, a clock pinned to `today` (15 December
// 2026 unless told), and the errors that leave its handlers going to `Errors`: recorded
// (RecordingErrors), the real error box (ErrorBox), or a reporter of the test's own. Not shown
// until asked.
template <class Errors = RecordingErrors> struct FormWithFakes {
    explicit FormWithFakes(QDate today = QDate(2026, 12, 15)) {
        clock.date = runtime::EncodeDate(std::uint16_t(today.year()), std::uint16_t(today.month()),
                                         std::uint16_t(today.day()));
        form = std::make_unique<TForm1>(beep, clock, errors);
    }
    // Shows the window; false if it did not come on the screen.
    [[nodiscard]] bool showExposed() {
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    // Shows the window and makes it the active one; false if it did not become active.
    [[nodiscard]] bool showActive() {
        form->show();
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowActive(form.get());
    }
    // What a user reads off the window for a year: every calendar on the 1st of its month of
    // it, and the logic's year the same.
    bool showsYear(int year) const {
        const auto cals = form->calendars();
        for (int m = 1; m <= 12; ++m) {
            if (cals[std::size_t(m - 1)]->date() != QDate(year, m, 1)) {
                return false;
            }
        }
        return form->currentYear() == year;
    }

    FakeBeep beep;
    FakeClock clock;
    Errors errors;
    std::unique_ptr<TForm1> form;
};

// The window with its errors recorded.
using TestForm = FormWithFakes<>;

// The same window, shown and active from the start. `active` tells whether it got to be
// active; check it first.
struct ActiveForm : TestForm {
    ActiveForm() { active = showActive(); }
    bool active = false;
};

} // namespace obrin::testing
