#include "OurTranslations.h"

#include <QDir>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

namespace obrin {

namespace {

const QString kDirectory = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("obrin_");

// What follows "obrin_" in each embedded catalogue's name ("de", "pt", "pt_BR", "zh_TW"), those
// of one language without a country first.
QStringList catalogueNames() {
    QStringList names;
    const QStringList files =
        QDir(kDirectory).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        names << file.mid(kPrefix.size()).chopped(3);
    }
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return !a.contains(u'_') && b.contains(u'_');
    });
    return names;
}

// Whether a language tag names a country or region ("pt-PT", "zh-Hant-HK", "es-419"), not a
// language alone ("pt", "zh-Hant"): QLocale fills a missing one in (QLocale("pt") is Brazil's),
// and a user who asks for bare "pt" asks for Portugal's, as gettext's catalogues have it.
bool namesTerritory(const QString &tag) {
    // Split by hand, not by a regular expression: its compiled code would run at every start.
    const QStringList parts = QString(tag).replace(u'_', u'-').split(u'-');
    return std::any_of(parts.begin() + 1, parts.end(), [](const QString &part) {
        const bool letters = part.size() == 2 && part[0].isLetter() && part[1].isLetter();
        const bool digits = part.size() == 3 && std::all_of(part.begin(), part.end(),
                                                            [](QChar c) { return c.isDigit(); });
        return letters || digits;
    });
}

// The catalogue for one of the user's languages, or empty: its country's own (pt_BR, zh_TW), else
// the first of its language that is written in its script, the language's plain one first (pt
// for Angola). The script is what tells Chinese apart: Hong Kong and Macau read Traditional
// characters, as Taiwan does (zh_TW), and Singapore Simplified, as China does (zh_CN).
QString catalogueFor(const QString &tag, const QStringList &names) {
    const QLocale language(tag);
    const auto inItsWriting = [&language](const QString &name) {
        const QLocale catalogue(name);
        return catalogue.language() == language.language() &&
               catalogue.script() == language.script();
    };
    if (namesTerritory(tag) && names.contains(language.name()) && inItsWriting(language.name())) {
        return language.name();
    }
    const auto written = std::find_if(names.begin(), names.end(), inItsWriting);
    return written != names.end() ? *written : QString();
}

} // namespace

std::unique_ptr<QTranslator> ourTranslator(const QLocale &locale) {
    const QStringList names = catalogueNames();
    for (const QString &tag : locale.uiLanguages()) {
        // English is the language the texts are written in: a user who puts it before another
        // language (LANGUAGE=en_GB:de) reads English, not the second language.
        if (QLocale(tag).language() == QLocale::English) {
            return nullptr;
        }
        const QString name = catalogueFor(tag, names);
        if (name.isEmpty()) {
            continue;
        }
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(kPrefix + name, kDirectory)) {
            return translator;
        }
    }
    return nullptr;
}

} // namespace obrin
