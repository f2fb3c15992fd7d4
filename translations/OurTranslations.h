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
// first: English, the language the texts are written in, needs none. A language's catalogue is
// its country's own where there is one (pt_BR), else its language's in the script the locale
// writes it in: zh_HK, zh_MO and zh_TW read zh_TW, zh_CN and zh_SG zh_CN, a bare "pt" and every
// Portuguese but Brazil's pt (Portugal's).
std::unique_ptr<QTranslator> ourTranslator(const QLocale &locale);

} // namespace obrin
