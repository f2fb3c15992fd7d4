// Every text query on our text widgets' accessible interfaces answers, at every offset from -1
// to the length + 1 and for every boundary type, and the answer is the piece of text that the
// boundary defines. A query that loops (as Qt 6.4's own do at the end of a word) never comes
// back, and ctest's time-out fails the test.
#include "accessibility/AccessibleFactory.h"
#include "accessibility/TextAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

using Boundary = QAccessible::TextBoundaryType;

struct Answer {
    QString text;
    int start = -2;
    int end = -2;
};

enum class Query { Before, At, After };

// ask hands the answer's own start and end to the chosen query as out-parameters, so one call
// fills all three fields and the result can be compared as a whole.
Answer ask(QAccessibleTextInterface &text, Query query, int offset, Boundary boundary) {
    Answer answer;
    switch (query) {
    case Query::Before:
        answer.text = text.textBeforeOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Query::At:
        answer.text = text.textAtOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Query::After:
        answer.text = text.textAfterOffset(offset, boundary, &answer.start, &answer.end);
        break;
    }
    return answer;
}

// nameOf only labels the data rows; "?" is for a value the switch does not list.
const char *nameOf(Boundary boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "char";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "none";
    }
    return "?";
}

// One of the texts queried: a message with non-Latin characters and spaces, so offsets count
// UTF-16 units of characters outside ASCII.
const QString kJapaneseError = QStringLiteral("'x' は整数ではありません");

// The widget kinds whose text is offered: the year box (a line edit of ours is a QLineEdit)
// and the calendars' year spin box.
enum class Holder { LineEdit, SpinBox };

// A widget of the kind holding the text, with the accessible interface the program gives it.
struct Subject {
    // The widget is owned here; the two interface pointers come from Qt's accessibility layer and
    // are not owned by Subject.
    std::unique_ptr<QWidget> widget;
    QAccessibleInterface *iface = nullptr;
    QAccessibleTextInterface *text = nullptr;
};

// For a spin box the text goes into its inner line edit, so text that is not a number, such as "a
// b" or the empty string, stays as given.
Subject subjectFor(Holder holder, const QString &text) {
    Subject s;
    if (holder == Holder::LineEdit) {
        s.widget = std::make_unique<QLineEdit>(text);
    } else {
        auto spin = std::make_unique<QSpinBox>();
        // setGroupSeparatorShown(false) keeps the spin box from writing a four-digit year with a
        // thousands separator.
        spin->setRange(0, 9999);
        spin->setGroupSeparatorShown(false);
        // Its line edit holds what the user typed, a number or not.
        spin->findChild<QLineEdit *>()->setText(text);
        s.widget = std::move(spin);
    }
    s.iface = QAccessible::queryAccessibleInterface(s.widget.get());
    // A null interface leaves text null too, which each test checks with QVERIFY before it
    // queries.
    s.text = s.iface ? s.iface->textInterface() : nullptr;
    return s;
}

} // namespace

class TextQueriesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test, so every interface queried below is the one the program's
    // factory gives.
    void initTestCase() { obrin::accessibility::installAccessibility(); }

    void everyQueryAnswersWithItsPiece_data();
    void everyQueryAnswersWithItsPiece();
    void knownAnswers_data();
    void knownAnswers();
    void caretOffsetStandsForTheCaret();
    void oneAttributeRunCoversTheText_data();
    void oneAttributeRunCoversTheText();
    void caretSelectionAndEditingStayQts();
};

// Builds 2 holders × 4 texts × 6 boundaries = 48 rows; holder and boundary are stored as int.
void TextQueriesTest::everyQueryAnswersWithItsPiece_data() {
    QTest::addColumn<int>("holder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    const Boundary boundaries[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                   QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                   QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
    // A year of digits only, the empty text, two words with a space between them, and a message of
    // several scripts.
    const QString texts[] = {QStringLiteral("2026"), QString(), QStringLiteral("a b"),
                             kJapaneseError};
    for (const Holder holder : {Holder::LineEdit, Holder::SpinBox}) {
        for (const QString &text : texts) {
            for (const Boundary boundary : boundaries) {
                QTest::addRow("%s '%s' %s", holder == Holder::LineEdit ? "line edit" : "spin box",
                              qPrintable(text), nameOf(boundary))
                    << int(holder) << text << int(boundary);
            }
        }
    }
}

void TextQueriesTest::everyQueryAnswersWithItsPiece() {
    QFETCH(int, holder);
    QFETCH(QString, text);
    QFETCH(int, boundary);
    const auto type = Boundary(boundary);
    Subject s = subjectFor(Holder(holder), text);
    QVERIFY(s.text);
    // The count must be the widget's raw text length, for the spin box as much as for the line
    // edit.
    QCOMPARE(s.text->characterCount(), text.size());

    const int length = int(text.size());
    QString covered;
    int coveredTo = 0;
    // Offsets run from -1 to length + 1; -1 stands for the end. For "2026" that is offsets -1..5,
    // so at takes the values 4, 0, 1, 2, 3, 4, 5.
    for (int offset = -1; offset <= length + 1; ++offset) {
        const int at = offset == -1 ? length : offset;
        // Nothing is in range when the text is empty, or at length + 1; only there must every
        // query answer with nothing.
        const bool inRange = length > 0 && at >= 0 && at <= length;
        const Answer now = ask(*s.text, Query::At, offset, type);
        const Answer before = ask(*s.text, Query::Before, offset, type);
        const Answer after = ask(*s.text, Query::After, offset, type);
        for (const Answer &a : {now, before, after}) {
            // The answer is what lies between its offsets; nothing has no offsets.
            if (a.text.isEmpty()) {
                QCOMPARE(a.start, -1);
                QCOMPARE(a.end, -1);
            } else {
                // A non-empty answer spans at least one character and stays within 0..length.
                QVERIFY2(
                    0 <= a.start && a.start < a.end && a.end <= length,
                    qPrintable(QStringLiteral("%1-%2 at %3").arg(a.start).arg(a.end).arg(offset)));
                QCOMPARE(a.text, text.mid(a.start, a.end - a.start));
            }
        }
        if (!inRange) {
            QVERIFY(now.text.isEmpty() && before.text.isEmpty() && after.text.isEmpty());
            continue;
        }
        // With no boundary the whole text is the one piece, so nothing lies before or after it.
        if (type == QAccessible::NoBoundary) {
            QCOMPARE(now.text, text);
            QVERIFY(before.text.isEmpty() && after.text.isEmpty());
            continue;
        }
        // A text in a one-line box is a single line and a single paragraph, so both boundaries
        // give the whole text even at its end.
        const bool lines =
            type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary;
        if (at < length) {
            // The piece at an offset holds the character there.
            QVERIFY(now.start <= at && at < now.end);
            if (type == QAccessible::CharBoundary) {
                QCOMPARE(now.end - now.start, 1);
            }
        } else if (lines) {
            // The end of a one-line text is on that line.
            QCOMPARE(now.text, text);
        } else {
            // ... but holds no character, word or sentence.
            QVERIFY(now.text.isEmpty());
        }
        // The pieces before and after touch the piece at the offset.
        if (!before.text.isEmpty()) {
            // The piece before ends where the piece at the offset starts. At the end of "2026" the
            // word at offset 4 is empty, and the word before, 0-4, ends at the length, 4.
            QCOMPARE(before.end, now.text.isEmpty() ? length : now.start);
        } else {
            // Here the length is above 0, so an empty piece at the offset (the end) requires a
            // piece before it. Otherwise nothing lies before only when the piece at the offset
            // starts at 0.
            QVERIFY(now.text.isEmpty() ? length == 0 : now.start == 0);
        }
        if (!after.text.isEmpty()) {
            // The piece after starts where the piece at the offset ends.
            QCOMPARE(after.start, now.end);
        } else {
            // Nothing may follow unless the piece at the offset reaches the end of the text, or is
            // itself empty.
            QVERIFY(now.text.isEmpty() || now.end == length);
        }
        // Walking the offsets meets the pieces in order, and they make up the text.
        if (at < length && now.start == coveredTo) {
            covered += now.text;
            coveredTo = now.end;
        }
    }
    // With no boundary every offset continues before the covering step, so covered stays empty.
    if (type != QAccessible::NoBoundary) {
        QCOMPARE(covered, text);
    }
}

// Exact answers for chosen queries, each checked on both holders.
void TextQueriesTest::knownAnswers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("query");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const auto year = QStringLiteral("2026");
    const auto ab = QStringLiteral("a b");
    // The end of the year: where Ctrl+Right leaves the caret, and where Qt 6.4 loops.
    QTest::newRow("word at the end")
        << year << int(Query::At) << 4 << int(QAccessible::WordBoundary) << QString() << -1 << -1;
    // Before the end of the year lies the whole year, 0-4, though nothing lies at the end.
    QTest::newRow("word before the end")
        << year << int(Query::Before) << 4 << int(QAccessible::WordBoundary) << year << 0 << 4;
    // Offset -1 answers as offset 4 does.
    QTest::newRow("word at -1 (the end)")
        << year << int(Query::At) << -1 << int(QAccessible::WordBoundary) << QString() << -1 << -1;
    QTest::newRow("sentence at the end")
        << year << int(Query::At) << 4 << int(QAccessible::SentenceBoundary) << QString() << -1
        << -1;
    // At the end, a line still holds the text, unlike a word or a sentence.
    QTest::newRow("line at the end")
        << year << int(Query::At) << 4 << int(QAccessible::LineBoundary) << year << 0 << 4;
    QTest::newRow("word at the start")
        << year << int(Query::At) << 0 << int(QAccessible::WordBoundary) << year << 0 << 4;
    QTest::newRow("char at the end")
        << year << int(Query::At) << 4 << int(QAccessible::CharBoundary) << QString() << -1 << -1;
    // The character before the end is the last digit, "6", at 3-4.
    QTest::newRow("char before the end")
        << year << int(Query::Before) << 4 << int(QAccessible::CharBoundary) << QStringLiteral("6")
        << 3 << 4;
    // The space between two words is its own word piece, 1-2.
    QTest::newRow("space between words")
        << ab << int(Query::At) << 1 << int(QAccessible::WordBoundary) << QStringLiteral(" ") << 1
        << 2;
    QTest::newRow("word after the first")
        << ab << int(Query::After) << 0 << int(QAccessible::WordBoundary) << QStringLiteral(" ")
        << 1 << 2;
    QTest::newRow("word before the last")
        << ab << int(Query::Before) << 2 << int(QAccessible::WordBoundary) << QStringLiteral(" ")
        << 1 << 2;
    QTest::newRow("nothing after the last word")
        << ab << int(Query::After) << 2 << int(QAccessible::WordBoundary) << QString() << -1 << -1;
    // Offset 5 is past the end of the four-character year.
    QTest::newRow("past the end") << year << int(Query::At) << 5 << int(QAccessible::LineBoundary)
                                  << QString() << -1 << -1;
}

void TextQueriesTest::knownAnswers() {
    QFETCH(QString, text);
    QFETCH(int, query);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, answer);
    QFETCH(int, start);
    QFETCH(int, end);
    // A failing check returns from the whole function, so a failure on the line edit skips the
    // spin box.
    for (const Holder holder : {Holder::LineEdit, Holder::SpinBox}) {
        Subject s = subjectFor(holder, text);
        QVERIFY(s.text);
        const Answer got = ask(*s.text, Query(query), offset, Boundary(boundary));
        QCOMPARE(got.text, answer);
        QCOMPARE(got.start, start);
        QCOMPARE(got.end, end);
    }
}

// An offset of -2 stands for the caret. With the caret at 2 in "a b", the word at it is "b" from
// 2; with the caret at 3, the end, the word before it is "b".
void TextQueriesTest::caretOffsetStandsForTheCaret() {
    Subject s = subjectFor(Holder::LineEdit, QStringLiteral("a b"));
    // subjectFor made a QLineEdit for this holder.
    auto *edit = static_cast<QLineEdit *>(s.widget.get());
    edit->setCursorPosition(2);
    Answer got = ask(*s.text, Query::At, -2, QAccessible::WordBoundary);
    QCOMPARE(got.text, QStringLiteral("b"));
    QCOMPARE(got.start, 2);
    edit->setCursorPosition(3);
    got = ask(*s.text, Query::Before, -2, QAccessible::WordBoundary);
    QCOMPARE(got.text, QStringLiteral("b"));
}

void TextQueriesTest::oneAttributeRunCoversTheText_data() {
    QTest::addColumn<int>("holder");
    QTest::newRow("line edit") << int(Holder::LineEdit);
    QTest::newRow("spin box") << int(Holder::SpinBox);
}

// Each offset from 0 through 4, the end included, gives no attributes and one run over all four
// characters.
void TextQueriesTest::oneAttributeRunCoversTheText() {
    // A screen reader reads a line run by run: a run of no width would cut off the year's last
    // digit.
    QFETCH(int, holder);
    Subject s = subjectFor(Holder(holder), QStringLiteral("2026"));
    for (int offset = 0; offset <= 4; ++offset) {
        int start = -2;
        int end = -2;
        QCOMPARE(s.text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);
    }
}

// Role, editable state, selection, caret and editing answer as a plain QLineEdit's do, and the
// spin box keeps its own role and interfaces.
void TextQueriesTest::caretSelectionAndEditingStayQts() {
    Subject s = subjectFor(Holder::LineEdit, QStringLiteral("2026"));
    auto *edit = static_cast<QLineEdit *>(s.widget.get());
    QCOMPARE(s.iface->role(), QAccessible::EditableText);
    QVERIFY(s.iface->state().editable);
    edit->selectAll();
    int start = -2;
    int end = -2;
    QCOMPARE(s.text->selectionCount(), 1);
    s.text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 4);
    // Selection 0 is set to characters 1 up to 3, the "02" of "2026".
    s.text->setSelection(0, 1, 3);
    QCOMPARE(edit->selectedText(), QStringLiteral("02"));
    s.text->setCursorPosition(1);
    QCOMPARE(edit->cursorPosition(), 1);
    QCOMPARE(s.text->cursorPosition(), 1);
    // Replacing characters 0 to 4 replaces the whole year, and the accessible value follows the
    // widget's text.
    s.iface->editableTextInterface()->replaceText(0, 4, QStringLiteral("2027"));
    QCOMPARE(edit->text(), QStringLiteral("2027"));
    QCOMPARE(s.iface->text(QAccessible::Value), QStringLiteral("2027"));

    Subject spin = subjectFor(Holder::SpinBox, QStringLiteral("2026"));
    QCOMPARE(spin.iface->role(), QAccessible::SpinBox);
    QVERIFY(spin.iface->valueInterface());
    QVERIFY(spin.iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::increaseAction()));
}

QTEST_MAIN(TextQueriesTest)
#include "TextQueriesTest.moc"
