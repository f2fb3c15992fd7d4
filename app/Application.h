#pragma once

class QApplication;

namespace obrin {

// Gives assistive technology text interfaces whose queries all answer, and the application the
// design's title (the caption of its windows and message boxes), its version and desktop
// identity, Qt's own texts in the user's language, held keys that
// repeat without releases on X11, and maps the window's Japanese face to installed ones.
// Call once, right after the application object is created and before any window.
void setUpApplication(QApplication &app);

} // namespace obrin
