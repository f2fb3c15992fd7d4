#pragma once

class QCoreApplication;

namespace obrin {

// Loads Qt's own texts (the year box's context menu, the error box's button, ...) in the
// user's language, from the catalogue Qt keeps for its base modules where it keeps its
// translations; without them they stay English. A language with no catalogue keeps English.
// Call once, right after the application object is created and before any widget.
void loadQtTranslations(QCoreApplication &app);

} // namespace obrin
