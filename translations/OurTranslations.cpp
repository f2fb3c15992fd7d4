#include "OurTranslations.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace obrin {

std::unique_ptr<QTranslator> ourTranslator(const QLocale &locale) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        // English is the language the texts are written in: a user who puts it before another
        // language (LANGUAGE=en_GB:de) reads English, not the second language.
        if (language.language() == QLocale::English) {
            return nullptr;
        }
        // The language with its country first, then without (pt_AO finds obrin_pt, and no_NO,
        // named nb_NO, obrin_nb). Not load(QLocale, ...): it tries "pt" before "pt_BR", and so
        // would give Brazil Portugal's catalogue.
        if (translator->load(QStringLiteral("obrin_") + language.name(),
                             QStringLiteral(":/i18n"))) {
            return translator;
        }
    }
    return nullptr;
}

} // namespace obrin
