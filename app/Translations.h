#pragma once

class QCoreApplication;

namespace obrin {

// Puts every text in the user's languages, in their order (QLocale::uiLanguages()):
// - ours (the today line, "Go to today", accessible names), from the catalogues embedded in the
//   program;
// - Qt's own (the year box's context menu, the error box's button, ...), from Qt's catalogue
//   where Qt keeps its translations (its base modules' qtbase_*, else the whole qt_*), in the
//   language of ours or else English, never in a third.
// A language with no catalogue keeps English, the language both are written in. Call once,
// right after the application object is created and before any widget.
void loadTranslations(QCoreApplication &app);

} // namespace obrin
