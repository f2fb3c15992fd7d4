// Pastes at the edges of what the year box takes, through the clipboard and Ctrl+V as a user
// would: the longest text the box holds, and texts that only look like years (NUL characters,
// bytes that are no UTF-8, full-width and other non-ASCII digits). Each such paste beeps once,
// comes back at once and moves nothing; a real year pasted is shown.

#include "support/FormWithFakes.h"

#include "calendar/MonthCalendar.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace obrin;
using namespace obrin::testing;

namespace {

// The longest text the year box holds (its maximum length).
constexpr int kLongest = 32767;

// The window with the whole year selected in its box as it opens.
struct Window : ActiveForm {
    // Ctrl+V in the year box.
    void pasteByKeys() { QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier); }
};

void putTextOnClipboard(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
}

// Raw bytes as the clipboard's plain text, the way another program may offer them.
void putBytesOnClipboard(const QByteArray &bytes) {
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

class PasteLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void clipboardWorksHere();
    void longestPasteBeepsOnceAndMovesNothing_data();
    void longestPasteBeepsOnceAndMovesNothing();
    void longPasteAfterTheCursorIsCutAtTheLimit();
    void windowWorksOnWithTheLongestText();
    void lookalikePasteBeepsOnceAndMovesNothing_data();
    void lookalikePasteBeepsOnceAndMovesNothing();
    void pastedYearIsShown();
    void pasteOverPartOfTheYear_data();
    void pasteOverPartOfTheYear();
};

void PasteLimitsTest::clipboardWorksHere() {
    putTextOnClipboard(QStringLiteral("2004"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2004"));
    Window w;
    QVERIFY(w.active);
    QCOMPARE(w.form->Edit1->maxLength(), kLongest);
}

void PasteLimitsTest::longestPasteBeepsOnceAndMovesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("32767 digits") << QString(kLongest, u'1');
    QTest::newRow("32767 letters") << QString(kLongest, u'x');
    QTest::newRow("32767 full-width digits") << QString(kLongest, u'\uFF12');
    QTest::newRow("32767 mixed")
        << QStringLiteral("2004 ").repeated(kLongest / 5 + 1).left(kLongest);
    QTest::newRow("32768 digits, one over") << QString(kLongest + 1, u'7');
    QTest::newRow("100000 digits") << QString(100000, u'9');
}

void PasteLimitsTest::longestPasteBeepsOnceAndMovesNothing() {
    QFETCH(QString, text);
    Window w;
    QVERIFY(w.active);
    QCOMPARE(w.form->Edit1->selectedText(), QStringLiteral("2026"));
    putTextOnClipboard(text);

    w.pasteByKeys();
    QCOMPARE(w.form->Edit1->text(), text.left(kLongest));
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.showsYear(2026));
    QVERIFY(w.errors.messages.empty());
}

void PasteLimitsTest::longPasteAfterTheCursorIsCutAtTheLimit() {
    Window w;
    QVERIFY(w.active);
    QTest::keyClick(w.form->Edit1, Qt::Key_End); // "2026" with the cursor after it
    putTextOnClipboard(QString(kLongest, u'0'));

    w.pasteByKeys();
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2026") + QString(kLongest - 4, u'0'));
    // Far too many digits for 32 bits: no whole number, one beep.
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.showsYear(2026));

    // Full: a further paste adds nothing and raises no change, so no beep.
    putTextOnClipboard(QStringLiteral("5"));
    w.pasteByKeys();
    QCOMPARE(w.form->Edit1->text().size(), kLongest);
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.errors.messages.empty());
}

void PasteLimitsTest::windowWorksOnWithTheLongestText() {
    Window w;
    QVERIFY(w.active);
    putTextOnClipboard(QString(kLongest, u'8'));
    w.pasteByKeys();
    QCOMPARE(w.beep.count, 1);

    // Painted, edited at both ends, stepped, then replaced by a year.
    w.form->grab();
    QTest::keyClick(w.form->Edit1, Qt::Key_Home);
    QTest::keyClick(w.form->Edit1, Qt::Key_Delete);
    QTest::keyClick(w.form->Edit1, Qt::Key_End);
    QTest::keyClick(w.form->Edit1, Qt::Key_Backspace);
    QCOMPARE(w.beep.count, 3);
    QTest::keyClick(w.form->Edit1, Qt::Key_Up);
    QCOMPARE(w.errors.messages.size(), std::size_t(1));
    QCOMPARE(w.errors.messages[0], "'" + std::string(kLongest - 2, '8') + "' は整数ではありません");
    QTest::keyClick(w.form->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.form->Edit1, QStringLiteral("2004"));
    w.form->grab();
    QVERIFY(w.showsYear(2004));
    QCOMPARE(w.beep.count, 3);
}

void PasteLimitsTest::lookalikePasteBeepsOnceAndMovesNothing_data() {
    QTest::addColumn<QByteArray>("bytes"); // put on the clipboard as they are, when not empty
    QTest::addColumn<QString>("text");     // otherwise this text
    QTest::addColumn<QString>("pasted");   // what the box must then hold

    const QString nul(QChar(u'\0'));
    QTest::newRow("NUL inside") << QByteArray() << QStringLiteral("20") + nul + QStringLiteral("04")
                                << QStringLiteral("20") + nul + QStringLiteral("04");
    QTest::newRow("NUL after") << QByteArray() << QStringLiteral("2004") + nul
                               << QStringLiteral("2004") + nul;
    QTest::newRow("NUL before") << QByteArray() << nul + QStringLiteral("2004")
                                << nul + QStringLiteral("2004");
    QTest::newRow("NUL bytes") << QByteArray("20\0"
                                             "04",
                                             5)
                               << QString() << QStringLiteral("20") + nul + QStringLiteral("04");
    QTest::newRow("invalid byte") << QByteArray("20\xff"
                                                "04")
                                  << QString() << QStringLiteral("20\uFFFD04");
    // How many replacement characters a cut sequence gives is the decoder's business.
    QTest::newRow("cut sequence") << QByteArray("2004\xe3\x81") << QString() << QString();
    // "2004" spelt with overlong two-byte forms: must not decode to the digits.
    QTest::newRow("overlong digits")
        << QByteArray("\xc0\xb2\xc0\xb0\xc0\xb0\xc0\xb4") << QString() << QString();
    QTest::newRow("encoded surrogate") << QByteArray("20\xed\xa0\x80"
                                                     "04")
                                       << QString() << QString();
    QTest::newRow("full-width digits")
        << QByteArray() << QStringLiteral("２００４") << QStringLiteral("２００４");
    QTest::newRow("full-width digits as UTF-8")
        << QByteArray("\xef\xbc\x92\xef\xbc\x90\xef\xbc\x90\xef\xbc\x94") << QString()
        << QStringLiteral("２００４");
    QTest::newRow("Arabic-Indic digits")
        << QByteArray() << QStringLiteral("٢٠٠٤") << QStringLiteral("٢٠٠٤");
    QTest::newRow("all at once") << QByteArray("\xef\xbc\x92\0"
                                               "0\xff"
                                               "4",
                                               7)
                                 << QString()
                                 << QStringLiteral("２") + nul + QStringLiteral("0\uFFFD4");
}

void PasteLimitsTest::lookalikePasteBeepsOnceAndMovesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    Window w;
    QVERIFY(w.active);
    if (bytes.isEmpty()) {
        putTextOnClipboard(text);
    } else {
        putBytesOnClipboard(bytes);
    }
    const QString offered = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty()) {
        QCOMPARE(offered, pasted);
    }
    // Whatever the decoding made of it, more than ASCII digits came out.
    QVERIFY2(
        std::any_of(offered.cbegin(), offered.cend(), [](QChar c) { return c < u'0' || c > u'9'; }),
        qPrintable(offered));

    w.pasteByKeys();
    QCOMPARE(w.form->Edit1->text(), offered);
    QCOMPARE(w.beep.count, 1);
    QVERIFY(w.showsYear(2026));
    QVERIFY(w.errors.messages.empty());
}

void PasteLimitsTest::pastedYearIsShown() {
    Window w;
    QVERIFY(w.active);
    putTextOnClipboard(QStringLiteral("2004"));
    w.pasteByKeys();
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("2004"));
    QVERIFY(w.showsYear(2004));
    QCOMPARE(w.beep.count, 0);

    // Through the line edit's own paste and insert as well.
    w.form->Edit1->selectAll();
    putTextOnClipboard(QStringLiteral("1999"));
    w.form->Edit1->paste();
    QVERIFY(w.showsYear(1999));
    w.form->Edit1->selectAll();
    w.form->Edit1->insert(QStringLiteral("2100"));
    QVERIFY(w.showsYear(2100));
    QCOMPARE(w.beep.count, 0);
    QVERIFY(w.errors.messages.empty());
}

void PasteLimitsTest::pasteOverPartOfTheYear_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("beeps");

    QTest::newRow("last two digits") << 2 << 2 << "04"
                                     << "2004" << 2004 << 0;
    QTest::newRow("one digit") << 1 << 1 << "1"
                               << "2126" << 2126 << 0;
    // Five digits: written back as 9999.
    QTest::newRow("into the middle") << 2 << 0 << "0"
                                     << "9999" << 9999 << 0;
    QTest::newRow("below 1000") << 0 << 2 << ""
                                << "26" << 2026 << 0;
    QTest::newRow("a letter") << 2 << 2 << "x"
                              << "20x" << 2026 << 1;
    QTest::newRow("full-width") << 3 << 1 << "\uFF15"
                                << "202\uFF15" << 2026 << 1;
    QTest::newRow("NUL") << 3 << 1 << QString(QChar(u'\0')) << QStringLiteral("202") + QChar(u'\0')
                         << 2026 << 1;
}

void PasteLimitsTest::pasteOverPartOfTheYear() {
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clip);
    QFETCH(QString, text);
    QFETCH(int, shown);
    QFETCH(int, beeps);
    Window w;
    QVERIFY(w.active);
    if (length > 0) {
        w.form->Edit1->setSelection(start, length);
    } else {
        w.form->Edit1->setCursorPosition(start);
    }
    if (clip.isEmpty()) {
        // Nothing on the clipboard: the paste takes the selection away.
        QGuiApplication::clipboard()->clear();
    } else {
        putTextOnClipboard(clip);
    }
    w.pasteByKeys();
    QCOMPARE(w.form->Edit1->text(), text);
    QVERIFY(w.showsYear(shown));
    QCOMPARE(w.beep.count, beeps);
    QVERIFY(w.errors.messages.empty());
}

QTEST_MAIN(PasteLimitsTest)
#include "PasteLimitsTest.moc"
