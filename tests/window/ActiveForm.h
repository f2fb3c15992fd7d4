#pragma once

#include "FormChecks.h"
#include "RecordingErrors.h"
#include "year/FakePorts.h"

#include "window/Unit1.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace obrin::testing {

// One window on a fixed today (15 December 2026), shown and active, with the beep and error
// box recorded. `active` tells whether the window got to be active; check it first.
struct ActiveForm {
    ActiveForm() {
        form = std::make_unique<TForm1>(beep, clock, errors);
        form->show();
        QApplication::setActiveWindow(form.get());
        active = QTest::qWaitForWindowActive(form.get());
    }
    bool showsYear(int year) const { return testing::showsYear(*form, year); }

    FakeBeep beep;
    FakeClock clock;
    RecordingErrors errors;
    std::unique_ptr<TForm1> form;
    bool active = false;
};

} // namespace obrin::testing
