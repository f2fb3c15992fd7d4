// Our texts in the user's language.
//
// catalogues: every catalogue we ship is embedded in the program, and each of its messages is
// translated or listed in translations/left-in-english.txt, with the translation keeping the
// source's placeholders; the error message stays out of every catalogue.
//
// upToDate: each catalogue holds exactly the texts lupdate finds in the sources today, run
// afresh into a scratch folder: a text added or changed in the code and not in a catalogue fails.
//
// attested: each translation's translator comment names a source that translations/SOURCES.md
// lists, and no word of the English text is a word of its translation; left-in-english.txt
// lists only what the catalogue leaves untranslated.
//
// loader: the catalogue a desktop's locale picks (nb for no, pt for pt_PT and pt_AO, pt_BR for
// Brazil, zh_TW for Hong Kong and Macau, zh_CN for Singapore), none when English comes first;
// regions: every region Qt knows for our languages; fromEnvironment: the same from LANG and
// LANGUAGE as the program reads them at start-up (a bare "pt" too), with Qt's own texts in our
// catalogue's language or English.
//
// onScreen: under every language we ship, no English text of ours shows in the window: its
// widgets' texts and accessible names (down the whole accessibility tree), the calendars' today
// lines, the month menu, the year spin box and the "Go to today" menu. The error message keeps
// its one text in every language.

#include "app/MessageBoxAnswer.h"
#include "support/FormWithFakes.h"

#include "accessibility/AccessibleFactory.h"
#include "app/ErrorBox.h"
#include "app/Translations.h"
#include "calendar/MonthCalendar.h"
#include "translations/OurTranslations.h"
#include "window/Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

using namespace obrin;
using namespace obrin::testing;

namespace {

struct Message {
    QString context;
    QString source;
    QString comment; // the disambiguation, part of what a text is looked up by
    QString translation;
    QString translatorComment;
    bool finished = false;
};

// The messages of a .ts catalogue, less those lupdate marked as gone from the sources.
QList<Message> readCatalogue(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool gone = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                message = Message{context, {}, {}, {}, {}, false};
            } else if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"comment") {
                message.comment = xml.readElementText();
            } else if (xml.name() == u"translatorcomment") {
                message.translatorComment = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                gone = type == u"vanished" || type == u"obsolete";
                message.finished = type.isEmpty();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && !gone) {
            messages.append(message);
        }
    }
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return {};
    }
    return messages;
}

// What a message is looked up by, for a failure's report.
QString keyOf(const Message &message) {
    QString key = message.context + QStringLiteral(": ") + message.source;
    if (!message.comment.isEmpty()) {
        key += QStringLiteral(" (") + message.comment + u')';
    }
    return key;
}

QSet<QString> keysOf(const QList<Message> &messages) {
    QSet<QString> keys;
    for (const Message &message : messages) {
        keys.insert(keyOf(message));
    }
    return keys;
}

// The texts in the sources today, as lupdate finds them from the same files and include path as
// the build's catalogues, into a catalogue of its own in a scratch folder; empty if it fails.
const QList<Message> &messagesInSources() {
    static const QList<Message> messages = []() -> QList<Message> {
        QTemporaryDir scratch;
        if (!scratch.isValid()) {
            qWarning("no scratch folder: %s", qPrintable(scratch.errorString()));
            return {};
        }
        const QString catalogue = scratch.filePath(QStringLiteral("obrin_xx.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        lupdate.start(QStringLiteral(OBRIN_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-source-language"), QStringLiteral("en"),
                       QStringLiteral("@" OBRIN_LUPDATE_SOURCES), QStringLiteral("-ts"),
                       catalogue});
        if (!lupdate.waitForFinished(120'000) || lupdate.exitStatus() != QProcess::NormalExit ||
            lupdate.exitCode() != 0) {
            qWarning("lupdate failed: %s", qPrintable(lupdate.errorString()));
            return {};
        }
        return readCatalogue(catalogue);
    }();
    return messages;
}

// translations/left-in-english.txt: for each language ("*" for all), the English texts left
// untranslated on purpose.
QHash<QString, QSet<QString>> readLeftInEnglish() {
    QHash<QString, QSet<QString>> left;
    QFile file(QStringLiteral(OBRIN_TRANSLATIONS_DIR "/left-in-english.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("cannot read left-in-english.txt");
        return left;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0) {
            left[line.left(tab)].insert(line.mid(tab + 1));
        }
    }
    return left;
}

bool leftInEnglish(const QHash<QString, QSet<QString>> &left, const QString &language,
                   const QString &source) {
    return left.value(language).contains(source) ||
           left.value(QStringLiteral("*")).contains(source);
}

// The names of the sources translations/SOURCES.md lists in its table's first column, as a
// translator comment starts with them: "evo", "tb.nav-button-" (from `tb.nav-button-*`), ...
QStringList sourceNames() {
    QFile file(QStringLiteral(OBRIN_TRANSLATIONS_DIR "/SOURCES.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("cannot read SOURCES.md");
        return {};
    }
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    QStringList names;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (!line.startsWith(QStringLiteral("| `"))) {
            continue;
        }
        const QString firstColumn = line.section(u'|', 1, 1);
        for (const QRegularExpressionMatch &match : name.globalMatch(firstColumn)) {
            names << match.captured(1).remove(u'*');
        }
    }
    return names;
}

QStringList placeholders(const QString &text) {
    static const QRegularExpression arg(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : arg.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// The pieces of an English text that would show on screen: the runs between its placeholders
// that hold a letter.
QStringList wordsOf(const QString &source) {
    static const QRegularExpression arg(QStringLiteral("%L?\\d+"));
    QStringList words;
    for (const QString &piece : source.split(arg)) {
        const QString trimmed = piece.trimmed();
        if (std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isLetter(); })) {
            words << trimmed;
        }
    }
    return words;
}

// The words in Latin letters of a text, case-folded: its runs of them with their marks, so that
// "Aujourd'hui" is two, "%1" none, and "今日year" (Japanese sets no space between words) one,
// "year". Every English word is one of them.
QSet<QString> wordsIn(const QString &text) {
    static const QRegularExpression word(QStringLiteral("\\p{Latin}[\\p{Latin}\\p{M}]*"));
    QSet<QString> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(text)) {
        words.insert(match.captured().toCaseFolded());
    }
    return words;
}

void collectAccessible(QAccessibleInterface *node, QStringList &texts, int depth) {
    if (!node || !node->isValid() || depth > 8) {
        return;
    }
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
    for (int i = 0; i < node->childCount(); ++i) {
        collectAccessible(node->child(i), texts, depth + 1);
    }
}

// Every text of the window and its calendars a user can see or hear.
QStringList textsOnScreen(TForm1 &form) {
    QStringList texts;
    QList<QWidget *> widgets = form.findChildren<QWidget *>();
    widgets.prepend(&form);
    for (QWidget *widget : widgets) {
        texts << widget->windowTitle() << widget->accessibleName()
              << widget->accessibleDescription() << widget->toolTip();
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            texts << button->text();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            texts << label->text();
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            texts << edit->text() << edit->placeholderText();
        }
    }
    collectAccessible(QAccessible::queryAccessibleInterface(&form), texts, 0);

    for (MonthCalendar *calendar : form.findChildren<MonthCalendar *>()) {
        texts << calendar->todayText();
    }
    // The pop-ups, as the first calendar makes them: each calendar makes its own the same way.
    auto *calendar = form.findChild<MonthCalendar *>(QStringLiteral("Cal1"));
    if (!calendar) {
        qWarning("no Cal1");
        return {};
    }
    calendar->showMonthMenu();
    calendar->showYearSpinBox();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10),
                              calendar->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(calendar, &menuKey);
    for (const char *name : {"monthMenu", "todayMenu"}) {
        auto *menu = calendar->findChild<QMenu *>(QLatin1String(name));
        if (!menu) {
            qWarning("no %s", name);
            return {};
        }
        texts << menu->accessibleName();
        for (const QAction *action : menu->actions()) {
            texts << action->text() << action->toolTip();
        }
        collectAccessible(QAccessible::queryAccessibleInterface(menu), texts, 0);
        menu->hide();
    }
    auto *spin = calendar->findChild<QSpinBox *>(QStringLiteral("yearSpinBox"));
    if (!spin) {
        qWarning("no yearSpinBox");
        return {};
    }
    texts << spin->accessibleName();
    collectAccessible(QAccessible::queryAccessibleInterface(spin), texts, 0);
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // As the program does before its first widget: what a screen reader hears of the window
    // (the calendars' arrows too) is among the texts on screen.
    void initTestCase() { accessibility::installAccessibility(); }
    void catalogues_data();
    void catalogues();
    void upToDate_data();
    void upToDate();
    void attested_data();
    void attested();
    void loader_data();
    void loader();
    void regions_data();
    void regions();
    void fromEnvironment();
    void onScreen_data();
    void onScreen();
};

void TranslationsTest::catalogues_data() {
    QTest::addColumn<QString>("language");
    const QStringList languages = QStringLiteral(OBRIN_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    QVERIFY(languages.size() >= 38);
    for (const QString &language : languages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslationsTest::catalogues() {
    QFETCH(QString, language);
    QVERIFY2(QFile::exists(QStringLiteral(":/i18n/obrin_%1.qm").arg(language)),
             "the compiled catalogue is embedded");
    const QList<Message> messages =
        readCatalogue(QStringLiteral(OBRIN_TRANSLATIONS_DIR "/obrin_%1.ts").arg(language));
    QVERIFY(!messages.isEmpty());
    const auto left = readLeftInEnglish();
    QStringList missing;
    for (const Message &message : messages) {
        // The error message is the same in every language, so no catalogue may hold it.
        QVERIFY2(!message.source.contains(QStringLiteral("整数")), qPrintable(message.source));
        if (!message.finished || message.translation.isEmpty()) {
            if (!leftInEnglish(left, language, message.source)) {
                missing << message.context + QStringLiteral(": ") + message.source;
            }
            continue;
        }
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                 qPrintable(message.source + QStringLiteral(" -> ") + message.translation));
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("untranslated and not in left-in-english.txt: ") +
                        missing.join(QStringLiteral(", "))));
}

void TranslationsTest::upToDate_data() {
    catalogues_data();
}

void TranslationsTest::upToDate() {
    QFETCH(QString, language);
    const QList<Message> inSources = messagesInSources();
    QVERIFY2(inSources.size() >= 8, "lupdate finds our texts in the sources");
    const QSet<QString> wanted = keysOf(inSources);
    const QSet<QString> held =
        keysOf(readCatalogue(QStringLiteral(OBRIN_TRANSLATIONS_DIR "/obrin_%1.ts").arg(language)));
    QStringList missing = (wanted - held).values();
    QStringList gone = (held - wanted).values();
    missing.sort();
    gone.sort();
    // Both are fixed by "cmake --build --preset default --target update_translations", then a
    // translation for each new text.
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("in the sources but not in the catalogue: ") +
                        missing.join(QStringLiteral(", "))));
    QVERIFY2(gone.isEmpty(),
             qPrintable(QStringLiteral("in the catalogue but gone from the sources: ") +
                        gone.join(QStringLiteral(", "))));
}

void TranslationsTest::attested_data() {
    catalogues_data();
}

void TranslationsTest::attested() {
    QFETCH(QString, language);
    const QList<Message> messages =
        readCatalogue(QStringLiteral(OBRIN_TRANSLATIONS_DIR "/obrin_%1.ts").arg(language));
    QVERIFY(!messages.isEmpty());
    const QStringList sources = sourceNames();
    QVERIFY(sources.size() >= 8);
    const auto left = readLeftInEnglish();
    QSet<QString> untranslated;
    for (const Message &message : messages) {
        if (!message.finished || message.translation.isEmpty()) {
            untranslated.insert(message.source);
            continue;
        }
        const QString what = message.context + QStringLiteral(": ") + message.source +
                             QStringLiteral(" -> ") + message.translation;
        // A translation that is still the English text, or holds one of its words ("One year
        // zurück"), is English unnoticed.
        const QSet<QString> translated = wordsIn(message.translation);
        for (const QString &word : wordsIn(message.source)) {
            QVERIFY2(!translated.contains(word), qPrintable(what + QStringLiteral(": \"") + word +
                                                            QStringLiteral("\" is English")));
        }
        QVERIFY2(std::any_of(sources.begin(), sources.end(),
                             [&message](const QString &source) {
                                 return message.translatorComment.startsWith(source);
                             }),
                 qPrintable(what + QStringLiteral(": no source named in \"") +
                            message.translatorComment + u'"'));
    }
    // Nothing is listed as English that the catalogue translates, or that it does not hold.
    for (const QString &source : left.value(language)) {
        QVERIFY2(untranslated.contains(source),
                 qPrintable(source + QStringLiteral(" is listed but not left in English")));
    }
}

void TranslationsTest::loader_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue"); // empty: none, English
    QTest::newRow("nb_NO") << "nb_NO"
                           << "nb";
    QTest::newRow("no_NO") << "no_NO"
                           << "nb";
    QTest::newRow("nn_NO") << "nn_NO"
                           << "nn";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "pt";
    QTest::newRow("pt_AO") << "pt_AO"
                           << "pt";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_BR";
    QTest::newRow("sv_FI") << "sv_FI"
                           << "sv";
    QTest::newRow("el_GR") << "el_GR"
                           << "el";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "zh_TW";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "zh_CN";
    // Chinese by its script: Hong Kong and Macau write Traditional characters, as Taiwan does;
    // Singapore Simplified, as China does, and so does a Hong Kong locale asked for in Simplified.
    QTest::newRow("zh_HK") << "zh_HK"
                           << "zh_TW";
    QTest::newRow("zh_MO") << "zh_MO"
                           << "zh_TW";
    QTest::newRow("zh_SG") << "zh_SG"
                           << "zh_CN";
    QTest::newRow("zh_Hans_HK") << "zh_Hans_HK"
                                << "zh_CN";
    QTest::newRow("pt_MO") << "pt_MO"
                           << "pt";
    QTest::newRow("sr_RS") << "sr_RS"
                           << "";
    QTest::newRow("en_GB") << "en_GB"
                           << "";
}

void TranslationsTest::loader() {
    QFETCH(QString, locale);
    QFETCH(QString, catalogue);
    const std::unique_ptr<QTranslator> ours = ourTranslator(QLocale(locale));
    if (catalogue.isEmpty()) {
        QVERIFY2(!ours, qPrintable(ours ? ours->filePath() : QString()));
        return;
    }
    QVERIFY(ours);
    QCOMPARE(ours->filePath(), QStringLiteral(":/i18n/obrin_%1.qm").arg(catalogue));
}

void TranslationsTest::regions_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("catalogue");
    const QStringList languages = QStringLiteral(OBRIN_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    QVERIFY(languages.size() >= 38);
    // Each language we have a catalogue in, and its plain catalogue if it has one (zh has
    // none: zh_CN and zh_TW).
    QMap<QLocale::Language, QString> plain;
    for (const QString &language : languages) {
        QString &catalogue = plain[QLocale(language).language()];
        if (!language.contains(u'_')) {
            catalogue = language;
        }
    }
    int regions = 0;
    for (auto spoken = plain.cbegin(); spoken != plain.cend(); ++spoken) {
        for (const QLocale &locale :
             QLocale::matchingLocales(spoken.key(), QLocale::AnyScript, QLocale::AnyTerritory)) {
            // As docs/using.md says: each region its language's catalogue, but Brazil Brazil's,
            // and Chinese the one in its script.
            QString catalogue = spoken.value();
            if (spoken.key() == QLocale::Portuguese && locale.territory() == QLocale::Brazil) {
                catalogue = QStringLiteral("pt_BR");
            } else if (locale.script() == QLocale::TraditionalHanScript) {
                catalogue = QStringLiteral("zh_TW");
            } else if (locale.script() == QLocale::SimplifiedHanScript) {
                catalogue = QStringLiteral("zh_CN");
            }
            QVERIFY2(!catalogue.isEmpty(), qPrintable(locale.name()));
            QTest::newRow(qPrintable(locale.uiLanguages().constFirst())) << locale << catalogue;
            ++regions;
        }
    }
    QCOMPARE(plain.size(), languages.size() - 2); // pt_BR's language is pt's, zh_CN's zh_TW's
    QVERIFY(regions > languages.size());
}

void TranslationsTest::regions() {
    QFETCH(QLocale, locale);
    QFETCH(QString, catalogue);
    const std::unique_ptr<QTranslator> ours = ourTranslator(locale);
    QVERIFY(ours);
    QCOMPARE(ours->filePath(), QStringLiteral(":/i18n/obrin_%1.qm").arg(catalogue));
}

// Run by ctest with LANG and LANGUAGE set, and in OBRIN_EXPECT_CATALOGUE the catalogue the
// program must pick from them, in OBRIN_EXPECT_COPY and OBRIN_EXPECT_DELETE Qt's "&Copy" and
// "Delete" (the year box's context menu) as they must read then.
void TranslationsTest::fromEnvironment() {
    if (!qEnvironmentVariableIsSet("OBRIN_EXPECT_COPY")) {
        QSKIP("run by ctest with OBRIN_EXPECT_* set");
    }
    const QString catalogue = qEnvironmentVariable("OBRIN_EXPECT_CATALOGUE");
    const std::unique_ptr<QTranslator> ours = ourTranslator(QLocale::system());
    QCOMPARE(ours ? ours->filePath() : QString(),
             catalogue.isEmpty() ? QString() : QStringLiteral(":/i18n/obrin_%1.qm").arg(catalogue));
    // As the program starts: ours, and Qt's in the same language or none.
    loadTranslations(*QCoreApplication::instance());
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"),
             qEnvironmentVariable("OBRIN_EXPECT_COPY"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Delete"),
             qEnvironmentVariable("OBRIN_EXPECT_DELETE"));
}

void TranslationsTest::onScreen_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language"); // of the catalogue
    // Each catalogue under its language's main locale (ar_EG right to left, pt_PT, nb_NO, ...),
    // and Chinese and Japanese under the locales users have.
    const QStringList languages = QStringLiteral(OBRIN_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    QVERIFY(languages.size() >= 38);
    for (const QString &language : languages) {
        QString locale = QLocale(language).name();
        if (locale != language && languages.contains(locale)) {
            locale = language + u'_' + language.toUpper(); // pt: pt_PT, beside pt_BR
        }
        QTest::newRow(qPrintable(locale)) << locale << language;
    }
}

void TranslationsTest::onScreen() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // As the program starts on such a desktop: its locale, then our catalogue for it.
    QLocale::setDefault(QLocale(locale));
    std::unique_ptr<QTranslator> ours = ourTranslator(QLocale());
    QVERIFY(ours);
    QCOMPARE(ours->filePath(), QStringLiteral(":/i18n/obrin_%1.qm").arg(language));
    QCoreApplication::installTranslator(ours.get());
    const auto removeAfterwards = qScopeGuard([&ours] {
        QCoreApplication::removeTranslator(ours.get());
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    });

    FormWithFakes<ErrorBox> w;
    QVERIFY(w.showExposed());
    TForm1 &form = *w.form;

    const QStringList texts = textsOnScreen(form);
    QVERIFY(texts.size() > 12);
    const auto left = readLeftInEnglish();
    const QList<Message> messages =
        readCatalogue(QStringLiteral(OBRIN_TRANSLATIONS_DIR "/obrin_%1.ts").arg(language));
    QVERIFY(!messages.isEmpty());
    for (const Message &message : messages) {
        if (leftInEnglish(left, language, message.source)) {
            continue;
        }
        for (const QString &word : wordsOf(message.source)) {
            for (const QString &text : texts) {
                QVERIFY2(!text.contains(word),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word, text)));
            }
        }
    }
    // Written in our language, then, and not merely in none: the today line says today as the
    // catalogue words it, the text before the date as written there.
    const auto todayPattern = std::find_if(messages.begin(), messages.end(), [](const Message &m) {
        return m.source == QStringLiteral("Today: %1");
    });
    QVERIFY(todayPattern != messages.end());
    const QString todayText = form.findChild<MonthCalendar *>()->todayText();
    const QString beforeDate = todayPattern->translation.section(QStringLiteral("%1"), 0, 0);
    QVERIFY2(beforeDate.size() > 1 && todayText.startsWith(beforeDate),
             qPrintable(todayText + QStringLiteral(" / ") + todayPattern->translation));

    // The error message keeps its one text.
    form.Edit1->setText(QStringLiteral("abc"));
    QString error;
    const MessageBoxAnswer answer =
        answerNextMessageBox([&error](const QMessageBox &box) { error = box.text(); });
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTRY_VERIFY(!error.isEmpty());
    QCOMPARE(error, QStringLiteral("'abc' は整数ではありません."));
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
