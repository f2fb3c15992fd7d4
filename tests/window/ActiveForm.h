#pragma once

#include "FormChecks.h"
#include "RecordingErrors.h"
#include "year/FakePorts.h"

#include "window/Unit1.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include <memory>

namespace obrin::testing {

// One window on a fixed today (15 December 2026 unless told), with the beep and error box
// recorded. Not shown until showActive().
struct TestForm {
    explicit TestForm(QDate today = QDate(2026, 12, 15)) {
        clock.date = runtime::EncodeDate(std::uint16_t(today.year()), std::uint16_t(today.month()),
                                         std::uint16_t(today.day()));
        form = std::make_unique<TForm1>(beep, clock, errors);
    }
    // Shows the window and makes it the active one; false if it did not become active.
    [[nodiscard]] bool showActive() {
        form->show();
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowActive(form.get());
    }
    bool showsYear(int year) const { return testing::showsYear(*form, year); }

    FakeBeep beep;
    FakeClock clock;
    RecordingErrors errors;
    std::unique_ptr<TForm1> form;
};

// The same window, shown and active from the start. `active` tells whether it got to be
// active; check it first.
struct ActiveForm : TestForm {
    ActiveForm() { active = showActive(); }
    bool active = false;
};

} // namespace obrin::testing
