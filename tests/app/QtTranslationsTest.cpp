// Qt's own texts under a Japanese desktop (run with LANG=ja_JP.UTF-8): the year box's context
// menu and the error box's button and text menu come from Qt's Japanese catalogue once the
// application is set up, and the menu's paste still keeps the first line of what it pastes.

#include "MessageBoxAnswer.h"
#include "support/FormWithFakes.h"

#include "app/Application.h"
#include "app/ErrorBox.h"
#include "window/SingleLineEdit.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

using namespace obrin;
using namespace obrin::testing;

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void yearBoxMenuIsJapanese();
    void errorBoxSpeaksQtsJapanese();
};

void QtTranslationsTest::initTestCase() {
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    setUpApplication(*qApp);
}

void QtTranslationsTest::yearBoxMenuIsJapanese() {
    FormWithFakes<ErrorBox> w;
    QVERIFY(w.showExposed());
    TForm1 &form = *w.form;

    std::unique_ptr<QMenu> menu(form.Edit1->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            entries << action->text().section(u'\t', 0, 0);
        }
    }
    const QStringList japanese{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                               QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                               QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                               QStringLiteral("すべてを選択")};
    QCOMPARE(entries, japanese);

    // The Japanese paste entry is still ours.
    QAction *paste = SingleLineEdit::pasteAction(*menu);
    QVERIFY(paste);
    QCOMPARE(paste->text().section(u'\t', 0, 0), QStringLiteral("貼り付け(&P)"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2004\r\n"));
    form.Edit1->selectAll();
    QContextMenuEvent event(QContextMenuEvent::Mouse, form.Edit1->rect().center(),
                            form.Edit1->mapToGlobal(form.Edit1->rect().center()));
    QApplication::sendEvent(form.Edit1, &event);
    QMenu *shown = nullptr;
    QTRY_VERIFY((shown = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    SingleLineEdit::pasteAction(*shown)->trigger();
    shown->close();
    QCOMPARE(form.Edit1->text(), QStringLiteral("2004"));
}

void QtTranslationsTest::errorBoxSpeaksQtsJapanese() {
    // What Qt's Japanese catalogue says, read from its file by a translator of our own.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString ok = catalogue.translate("QPlatformTheme", "OK");
    const QStringList menu{catalogue.translate("QWidgetTextControl", "&Copy"),
                           catalogue.translate("QWidgetTextControl", "Select All")};
    QVERIFY(!ok.isEmpty());
    QCOMPARE(menu, QStringList({QStringLiteral("コピー(&C)"), QStringLiteral("すべてを選択")}));

    FormWithFakes<ErrorBox> w;
    QVERIFY(w.showExposed());
    TForm1 &form = *w.form;
    form.Edit1->setText(QStringLiteral("abc"));

    // Read from the box: its button, and the menu of the text it shows. The catalogue keeps
    // "OK" as it is (as Japanese desktops' own boxes do), so the button alone cannot show that
    // the catalogue is in use; the text's menu, which it does translate, can.
    QString button;
    QStringList textMenu;
    const MessageBoxAnswer answer =
        answerNextMessageBox([&button, &textMenu](const QMessageBox &box) {
            button = box.button(QMessageBox::Ok)->text();
            if (auto *text = box.findChild<QTextEdit *>(QStringLiteral("ErrorText"))) {
                std::unique_ptr<QMenu> shown(text->createStandardContextMenu());
                for (const QAction *action : shown->actions()) {
                    if (!action->isSeparator()) {
                        textMenu << action->text().section(u'\t', 0, 0);
                    }
                }
            }
        });
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(button, ok);
    QCOMPARE(textMenu, menu);
}

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
