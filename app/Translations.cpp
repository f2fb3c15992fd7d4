#include "Translations.h"

#include "translations/OurTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace obrin {

void loadTranslations(QCoreApplication &app) {
    std::unique_ptr<QTranslator> ours = ourTranslator(QLocale());
    if (!ours) {
        // None of the user's languages has our catalogue, and Qt has none that we lack.
        return;
    }
    // Qt's texts in the language our catalogue is in, or English: never in a second language
    // further down the user's list (LANGUAGE=nb:de would otherwise give a Norwegian window with
    // German context menus, Debian having no Norwegian catalogue of Qt).
    const QLocale language(ours->language());
    ours->setParent(&app);
    QCoreApplication::installTranslator(ours.release());
    // qtbase where Debian has it: the "qt" catalogue of those languages only names qtbase's and
    // other modules' this program does not use. Where it has no qtbase catalogue, "qt" is a whole
    // one of its own that holds qtbase's texts (Swedish, Lithuanian, Slovenian, Portugal's).
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalogue : {QStringLiteral("qtbase"), QStringLiteral("qt")}) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, catalogue, QStringLiteral("_"), directory)) {
            qt->setParent(&app);
            QCoreApplication::installTranslator(qt.release());
            return;
        }
    }
}

} // namespace obrin
