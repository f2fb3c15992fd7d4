#include "OurTranslations.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace obrin {

std::unique_ptr<QTranslator> ourTranslator(const QLocale &locale) {
    auto translator = std::make_unique<QTranslator>();
    // Tries obrin_zh_Hans_CN, obrin_zh_CN, obrin_zh, ... for each UI language in turn.
    if (translator->load(locale, QStringLiteral("obrin"), QStringLiteral("_"),
                         QStringLiteral(":/i18n"))) {
        return translator;
    }
    return nullptr;
}

} // namespace obrin
