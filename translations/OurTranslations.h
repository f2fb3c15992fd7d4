#pragma once

#include <memory>

class QLocale;
class QTranslator;

namespace obrin {

// The program's own texts in another language than English. Its catalogues are compiled from
// translations/obrin_<language>.ts at build time and embedded in the program, so an installed
// program never looks for them on disk.
//
// Returns a translator holding the catalogue for the first of `locale`'s UI languages that has
// one (QLocale::uiLanguages(), in the user's order), or null when none has or English comes
// first: English, the language the texts are written in, needs none.
std::unique_ptr<QTranslator> ourTranslator(const QLocale &locale);

} // namespace obrin
