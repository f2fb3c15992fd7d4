#include "Translations.h"

#include "translations/OurTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace obrin {

void loadTranslations(QCoreApplication &app) {
    std::unique_ptr<QTranslator> ours = ourTranslator(QLocale());
    if (!ours) {
        // None of the user's languages has our catalogue, and Qt has none that we lack.
        return;
    }
    // Qt's texts in the language our catalogue is in, or English: never in a second language
    // further down the user's list (LANGUAGE=sv:de would otherwise give a Swedish window with
    // German context menus, Debian having no Swedish catalogue of Qt).
    const QLocale language(ours->language());
    ours->setParent(&app);
    QCoreApplication::installTranslator(ours.release());
    auto *qt = new QTranslator(&app);
    // qtbase alone: the "qt" catalogue would also load modules this program does not use.
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
}

} // namespace obrin
