// A NUL pasted into the year box is a character of its text like any other, so the error box
// of a step on that text must name the whole text, NUL and all that follows it included.

#include "app/MessageBoxAnswer.h"
#include "support/FormWithFakes.h"

#include "app/Application.h"
#include "app/ErrorBox.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace obrin;
using namespace obrin::testing;

namespace {

// Keeps the next modal box's text and presses OK, while the result is kept.
MessageBoxAnswer answerNextBox(QString &text, int &seen) {
    return answerNextMessageBox([&text, &seen](const QMessageBox &box) {
        text = box.text();
        ++seen;
    });
}

} // namespace

class NulInErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void stepErrorNamesTheWholeText_data();
    void stepErrorNamesTheWholeText();
};

void NulInErrorTextTest::stepErrorNamesTheWholeText_data() {
    QTest::addColumn<QString>("text");
    const QString nul(QChar(u'\0'));
    QTest::newRow("NUL inside") << QStringLiteral("20") + nul + QStringLiteral("04");
    QTest::newRow("NUL first") << nul + QStringLiteral("2004");
}

void NulInErrorTextTest::stepErrorNamesTheWholeText() {
    QFETCH(QString, text);
    FormWithFakes<ErrorBox> w;
    QVERIFY(w.showActive());
    TForm1 &form = *w.form;

    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Edit1->text(), text);
    QCOMPARE(w.beep.count, 1);

    QString shown;
    int seen = 0;
    const MessageBoxAnswer answer = answerNextBox(shown, seen);
    QTest::keyClick(form.Edit1, Qt::Key_Up);
    QCOMPARE(seen, 1);
    QCOMPARE(shown, u'\'' + text + QStringLiteral("' は整数ではありません."));
    QCOMPARE(form.Edit1->text(), text);
}

QTEST_MAIN(NulInErrorTextTest)
#include "NulInErrorTextTest.moc"
