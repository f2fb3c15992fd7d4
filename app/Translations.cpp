#include "Translations.h"

#include "translations/OurTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace obrin {

void loadTranslations(QCoreApplication &app) {
    if (std::unique_ptr<QTranslator> ours = ourTranslator(QLocale())) {
        ours->setParent(&app);
        QCoreApplication::installTranslator(ours.release());
    }
    auto *qt = new QTranslator(&app);
    // qtbase alone: the "qt" catalogue would also load modules this program does not use.
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
}

} // namespace obrin
