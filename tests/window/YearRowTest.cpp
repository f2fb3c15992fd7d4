// The year row as a user meets it: every four-digit year fully visible in its box, pastes of
// several lines, and Return on the focused "-" and "+". Run at twice the pixels too.

#include "support/FormWithFakes.h"

#include "window/SingleLineEdit.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <cmath>
#include <memory>

using namespace obrin;
using namespace obrin::testing;

namespace {

using Window = ActiveForm;

// The width Qt's line edit has for its text line: the style's contents rectangle inside the
// frame, less the text margins and the 2 pixels it keeps clear on each side of the line.
int textLineRoom(const QLineEdit &box) {
    constexpr int kLineEditSideMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * kLineEditSideMargin;
}

// Where the cursor stands in the box, once the box has painted (which scrolls its text).
int cursorX(QLineEdit &box) {
    box.repaint();
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

} // namespace

class YearRowTest : public QObject {
    Q_OBJECT

private slots:
    void everyYearFitsTheBox();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void dropKeepsTheFirstLine();
    void returnClicksTheFocusedButton_data();
    void returnClicksTheFocusedButton();
};

void YearRowTest::everyYearFitsTheBox() {
    Window w;
    QVERIFY(w.active);
    QLineEdit &box = *w.form->Edit1;
    // The face drawn is the one with the design face's metrics.
    QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("Monapo"));

    const QFontMetricsF metrics(box.font(), &box);
    const int cursorWidth = box.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &box);
    const int room = textLineRoom(box);
    QString widest;
    qreal widestWidth = 0;
    for (int year = 1000; year <= 9999; ++year) {
        const QString text = QString::number(year);
        const qreal width = metrics.horizontalAdvance(text);
        if (width > widestWidth) {
            widest = text;
            widestWidth = width;
        }
    }
    qInfo("widest year %s: %.1f px of text and a %d-px cursor in %d px of room (box %d px)",
          qPrintable(widest), widestWidth, cursorWidth, room, box.width());
    QVERIFY2(std::ceil(widestWidth) + cursorWidth <= room, qPrintable(widest));

    // The box agrees: with the widest year in it, the cursor goes from the first digit's left
    // edge to the last one's right edge without the text scrolling.
    box.setText(widest);
    QTest::keyClick(&box, Qt::Key_Home);
    const int home = cursorX(box);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(cursorX(box) - home, qRound(widestWidth));
    QTest::keyClick(&box, Qt::Key_Home);
    QCOMPARE(cursorX(box), home);
}

void YearRowTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("beeps");

    const QString ways[] = {QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
                            QStringLiteral("menu")};
    for (const QString &how : ways) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", name, qPrintable(how));
        };
        row("CR LF") << QStringLiteral("2004\r\n") << how << QStringLiteral("2004") << 2004 << 0;
        row("LF") << QStringLiteral("1999\n2004\n") << how << QStringLiteral("1999") << 1999 << 0;
        row("CR") << QStringLiteral("2010\r") << how << QStringLiteral("2010") << 2010 << 0;
        // The first line is empty: the selected year goes, and an empty box does nothing.
        row("break first") << QStringLiteral("\r\n2004") << how << QString() << 2026 << 0;
        row("one line") << QStringLiteral("2030") << how << QStringLiteral("2030") << 2030 << 0;
    }
}

void YearRowTest::pasteKeepsTheFirstLine() {
    QFETCH(QString, clipboard);
    QFETCH(QString, how);
    QFETCH(QString, box);
    QFETCH(int, shown);
    QFETCH(int, beeps);
    Window w;
    QVERIFY(w.active);
    QLineEdit *edit = w.form->Edit1;
    QCOMPARE(edit->selectedText(), QStringLiteral("2026"));
    QGuiApplication::clipboard()->setText(clipboard);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);

    if (how == QLatin1String("Ctrl+V")) {
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("Shift+Insert")) {
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        // The box's own context menu, and its paste entry.
        QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                                edit->mapToGlobal(edit->rect().center()));
        QApplication::sendEvent(edit, &event);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QAction *paste = SingleLineEdit::pasteAction(*menu);
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        menu->close();
    }
    QCOMPARE(edit->text(), box);
    QVERIFY(w.showsYear(shown));
    QCOMPARE(w.beep.count, beeps);

    // "+" then steps what the box shows, with no error box.
    if (!box.isEmpty()) {
        QTest::mouseClick(w.form->Button2, Qt::LeftButton);
        QCOMPARE(edit->text(), QString::number(box.toInt() + 1));
        QVERIFY(w.errors.messages.empty());
    }
}

void YearRowTest::dropKeepsTheFirstLine() {
    Window w;
    QVERIFY(w.active);
    QLineEdit *edit = w.form->Edit1;
    edit->clear();
    QMimeData data;
    data.setText(QStringLiteral("1999\r\n2004"));
    // A drag comes in over the box, then drops.
    QDragEnterEvent enter(edit->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(edit->rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(edit->text(), QStringLiteral("1999"));
    QVERIFY(w.showsYear(1999));
    QCOMPARE(w.beep.count, 0);
}

void YearRowTest::returnClicksTheFocusedButton_data() {
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::addRow("Return on +") << true << int(Qt::Key_Return) << QStringLiteral("2027");
    QTest::addRow("Enter on +") << true << int(Qt::Key_Enter) << QStringLiteral("2027");
    QTest::addRow("Return on -") << false << int(Qt::Key_Return) << QStringLiteral("2025");
    QTest::addRow("Enter on -") << false << int(Qt::Key_Enter) << QStringLiteral("2025");
    QTest::addRow("Space on +") << true << int(Qt::Key_Space) << QStringLiteral("2027");
}

void YearRowTest::returnClicksTheFocusedButton() {
    QFETCH(bool, plus);
    QFETCH(int, key);
    QFETCH(QString, box);
    Window w;
    QVERIFY(w.active);
    QPushButton *button = plus ? w.form->Button2 : w.form->Button1;
    button->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), button);

    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(w.form->Edit1->text(), box);
    QVERIFY(w.showsYear(box.toInt()));
    // Return in the year box itself steps nothing.
    w.form->Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.form->Edit1, Qt::Key_Return);
    QCOMPARE(w.form->Edit1->text(), box);
}

QTEST_MAIN(YearRowTest)
#include "YearRowTest.moc"
