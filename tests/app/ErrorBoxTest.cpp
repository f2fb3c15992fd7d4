#include "MessageBoxAnswer.h"
#include "support/FormWithFakes.h"

#include "app/Application.h"
#include "app/ErrorBox.h"
#include "window/FormDesign.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace obrin;
using namespace obrin::testing;

namespace {

// How much of a message the error box shows as it opens: all of it, or only its beginning, or
// either, as the screen's size decides.
enum class Fit { AllInSight, Scrolls, AsTheScreenAllows };

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    int seen = 0;
};

// Notes what the next modal box shows and presses its OK button, while the result is kept.
MessageBoxAnswer dismissNextBox(SeenBox &seen) {
    return answerNextMessageBox([&seen](const QMessageBox &box) {
        seen.caption = box.windowTitle();
        seen.text = box.text();
        seen.icon = box.icon();
        seen.buttons = box.standardButtons();
        seen.modal = box.isModal();
        ++seen.seen;
    });
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void stepOnNoNumberShowsTheErrorBoxAndGoesOn();
    void addsNoFullStopAfterOne();
    void anAnswerEndsWithItsTest();
    void markupShowsAsItIs();
    void messageWrapsInsideTheScreen_data();
    void messageWrapsInsideTheScreen();
    void aCyrillicWordInItsOwnFace();
};

void ErrorBoxTest::stepOnNoNumberShowsTheErrorBoxAndGoesOn() {
    FormWithFakes<ErrorBox> w;
    QVERIFY(w.showExposed());
    TForm1 &form = *w.form;
    form.Edit1->setText(QStringLiteral("abc"));

    SeenBox seen;
    const MessageBoxAnswer answer = dismissNextBox(seen);
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QCOMPARE(seen.seen, 1);
    QCOMPARE(seen.caption, design::toQString(design::kApplicationTitle));
    QCOMPARE(seen.text, QStringLiteral("'abc' は整数ではありません."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen.modal);
    QCOMPARE(form.Edit1->text(), QStringLiteral("abc"));

    // After OK the window goes on working.
    form.Edit1->setText(QStringLiteral("2004"));
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(form.Edit1->text(), QStringLiteral("2005"));
    QCOMPARE(form.currentYear(), 2005);
}

void ErrorBoxTest::addsNoFullStopAfterOne() {
    ErrorBox errorBox;
    SeenBox seen;
    const MessageBoxAnswer answer = dismissNextBox(seen);
    errorBox.showError(std::runtime_error("Done."));
    QCOMPARE(seen.text, QStringLiteral("Done."));
    QCOMPARE(seen.caption, design::toQString(design::kApplicationTitle));
}

// A test that ends before its box opened (a failed check returns early) leaves no answer
// behind to take the next test's box.
void ErrorBoxTest::anAnswerEndsWithItsTest() {
    int strayLooks = 0;
    {
        const MessageBoxAnswer unused =
            answerNextMessageBox([&strayLooks](const QMessageBox &) { ++strayLooks; });
        QTest::qWait(20);
    }
    ErrorBox errorBox;
    SeenBox seen;
    const MessageBoxAnswer answer = dismissNextBox(seen);
    errorBox.showError(std::runtime_error("Done."));
    QCOMPARE(strayLooks, 0);
    QCOMPARE(seen.seen, 1);
    QVERIFY(answer.answered());
}

namespace {

// What a user reads in the box: the view that stands in the label's place.
struct ShownText {
    QString text;
    QRect box;
    QRect screen;
    bool plainFormat = false;
    bool okHasFocus = false;
    int wrappedWidth = 0; // the widest laid-out line
    int viewWidth = 0;    // the room the view gives it
    int horizontalScroll = 0;
    bool scrollBarShown = false;  // a bar to scroll with is on the screen
    bool endShownAtFirst = false; // the last character is in sight as the box opens
    bool endShownAtLast = false;  // ... and once the bar is taken down to its end
    QFont yearTextFont;           // the face of the year box's text's first letter
    QFont messageFont;            // the face of the message's own words
};

// Steps the window's year with `yearBoxText` in its box and notes the error box that follows.
ShownText errorBoxFor(const QString &yearBoxText) {
    FormWithFakes<ErrorBox> w;
    if (!w.showExposed()) {
        return {};
    }
    TForm1 &form = *w.form;
    form.Edit1->setText(yearBoxText);
    ShownText shown;
    const MessageBoxAnswer answer = answerNextMessageBox([&shown](const QMessageBox &box) {
        auto *view = box.findChild<QTextEdit *>(QStringLiteral("ErrorText"));
        if (!view || !view->isVisible()) {
            return;
        }
        shown.text = view->toPlainText();
        shown.box = box.frameGeometry();
        shown.screen = box.screen()->availableGeometry();
        shown.plainFormat = box.textFormat() == Qt::PlainText;
        shown.okHasFocus = box.focusWidget() == box.button(QMessageBox::Ok);
        shown.wrappedWidth = int(view->document()->idealWidth());
        shown.viewWidth = view->viewport()->width();
        shown.horizontalScroll = view->horizontalScrollBar()->maximum();
        QScrollBar *bar = view->verticalScrollBar();
        shown.scrollBarShown = bar->isVisible();
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        shown.endShownAtFirst = view->viewport()->rect().contains(view->cursorRect(end));
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        shown.endShownAtLast = view->viewport()->rect().contains(view->cursorRect(end));
        // A cursor's format is that of the character before it: the quote's, then the first
        // letter's; the last character's is the message's.
        QTextCursor at(view->document());
        at.setPosition(2);
        shown.yearTextFont = at.charFormat().font();
        shown.messageFont = end.charFormat().font();
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    return shown;
}

} // namespace

void ErrorBoxTest::markupShowsAsItIs() {
    const QString markup = QStringLiteral("<b>big</b><br><i>2004</i>");
    const ShownText shown = errorBoxFor(markup);
    QVERIFY(shown.plainFormat);
    QCOMPARE(shown.text, QStringLiteral("'%1' は整数ではありません.").arg(markup));
    QVERIFY(shown.okHasFocus);
}

void ErrorBoxTest::messageWrapsInsideTheScreen_data() {
    QTest::addColumn<QString>("yearBoxText");
    QTest::addColumn<Fit>("fit");
    QTest::addRow("8 characters, a short one") << QStringLiteral("2004 abc") << Fit::AllInSight;
    QTest::addRow("3000 letters, no space") << QString(3000, u'x') << Fit::AsTheScreenAllows;
    QTest::addRow("3000 characters, words")
        << QStringLiteral("2004 abc ").repeated(333) << Fit::AsTheScreenAllows;
    QTest::addRow("32767 letters, the box's most") << QString(32767, u'y') << Fit::Scrolls;
}

void ErrorBoxTest::messageWrapsInsideTheScreen() {
    QFETCH(QString, yearBoxText);
    QFETCH(Fit, fit);
    const ShownText shown = errorBoxFor(yearBoxText);
    QCOMPARE(shown.text, QStringLiteral("'%1' は整数ではありません.").arg(yearBoxText));
    qInfo("box %dx%d on a screen of %dx%d", shown.box.width(), shown.box.height(),
          shown.screen.width(), shown.screen.height());
    QVERIFY(shown.screen.contains(shown.box));
    QVERIFY(shown.okHasFocus);
    // Wrapped inside the box's width. A message that is all in sight has nothing to scroll;
    // when it is not, there is a scroll bar, and it brings the end into sight.
    QVERIFY(shown.wrappedWidth <= shown.viewWidth);
    QCOMPARE(shown.horizontalScroll, 0);
    if (fit != Fit::AsTheScreenAllows) {
        QCOMPARE(shown.endShownAtFirst, fit == Fit::AllInSight);
    }
    QCOMPARE(shown.scrollBarShown, !shown.endShownAtFirst);
    QVERIFY(shown.endShownAtLast);
}

void ErrorBoxTest::aCyrillicWordInItsOwnFace() {
    // The year box's text is shown as the window draws it: a Cyrillic word in a face that draws
    // Cyrillic at its own width (well under an em a letter), not in the Japanese face's
    // full-width letters; the message stays in the window's face.
    const QString word = QStringLiteral("абвгд");
    const ShownText shown = errorBoxFor(word);
    QCOMPARE(shown.text, QStringLiteral("'%1' は整数ではありません.").arg(word));
    const QFontMetrics wordMetrics(shown.yearTextFont);
    QVERIFY2(wordMetrics.horizontalAdvance(word) <
                 word.size() * shown.yearTextFont.pixelSize() * 8 / 10,
             qPrintable(QFontInfo(shown.yearTextFont).family()));
    QCOMPARE(QFontInfo(shown.messageFont).family(), QStringLiteral("Monapo"));
    QVERIFY(shown.wrappedWidth <= shown.viewWidth);
}

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
