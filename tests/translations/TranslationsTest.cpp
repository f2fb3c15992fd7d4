// Our texts in the user's language.
//
// catalogues: every catalogue we ship is embedded in the program, and each of its messages is
// translated or listed in translations/left-in-english.txt, with the translation keeping the
// source's placeholders; the error message stays out of every catalogue.
//
// onScreen: under Chinese, Japanese and German desktops, no English text of ours shows in the
// window: its widgets' texts and accessible names (down the whole accessibility tree), the
// calendars' today lines, the month menu, the year spin box and the "Go to today" menu. The
// error message keeps its one text in every language.

#include "app/MessageBoxAnswer.h"
#include "year/FakePorts.h"

#include "app/ErrorBox.h"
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
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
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
    QString translation;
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
                message = Message{context, {}, {}, false};
            } else if (xml.name() == u"source") {
                message.source = xml.readElementText();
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
    void catalogues_data();
    void catalogues();
    void onScreen_data();
    void onScreen();
};

void TranslationsTest::catalogues_data() {
    QTest::addColumn<QString>("language");
    const QStringList languages = QStringLiteral(OBRIN_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
    QVERIFY(languages.size() >= 27);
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

void TranslationsTest::onScreen_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language"); // of the catalogue
    QTest::newRow("zh_CN") << "zh_CN"
                           << "zh_CN";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "ja";
    QTest::newRow("de_DE") << "de_DE"
                           << "de";
}

void TranslationsTest::onScreen() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // As the program starts on such a desktop: its locale, then our catalogue for it.
    QLocale::setDefault(QLocale(locale));
    std::unique_ptr<QTranslator> ours = ourTranslator(QLocale());
    QVERIFY(ours);
    QCoreApplication::installTranslator(ours.get());
    const auto removeAfterwards = qScopeGuard([&ours] {
        QCoreApplication::removeTranslator(ours.get());
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    });

    FakeBeep beep;
    FakeClock clock;
    ErrorBox errorBox;
    TForm1 form(beep, clock, errorBox);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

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
    // Written in our language, then, and not merely in none: the today line says today in the
    // catalogue's own word, as its file has it.
    QString today;
    for (const Message &message : messages) {
        if (message.context == QStringLiteral("obrin::MonthCalendar") &&
            message.source == QStringLiteral("Today")) {
            today = message.translation;
        }
    }
    QVERIFY(!today.isEmpty() && today != QStringLiteral("Today"));
    QVERIFY2(form.findChild<MonthCalendar *>()->todayText().startsWith(today),
             qPrintable(form.findChild<MonthCalendar *>()->todayText()));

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
