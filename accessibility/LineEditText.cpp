/*
 * Implements the text and editable-text queries of a line edit. Each call fetches the widget
 * through the stored function and reads its displayed text, so a password box answers with its
 * mask characters. The boundary queries turn the caret marker -2 into the cursor position, pass
 * the text, offset and boundary kind to textSpan(), and copy the span it returns into the
 * out-parameters through answer(). Edits rebuild the widget's whole text and set it back, and the
 * selection calls know only selection 0.
 */
#include "LineEditText.h"

#include "TextBoundaries.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace obrin::accessibility {

namespace {

// Writes the span's two ends to the out-parameters and returns its text, the one shape in which
// all three boundary queries answer.
QString answer(const TextSpan &span, int *startOffset, int *endOffset) {
    *startOffset = span.start;
    *endOffset = span.end;
    return span.text;
}

} // namespace

LineEditText::LineEditText(std::function<QLineEdit *()> lineEdit)
    : lineEdit_(std::move(lineEdit)) {}

QString LineEditText::shownText() const {
    // What the box shows: a password box reads as its mask characters.
    const QLineEdit *edit = lineEdit_();
    return edit ? edit->displayText() : QString();
}

void LineEditText::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
    const QLineEdit *edit = lineEdit_();
    // Both offsets are already 0, so any index but 0, or a missing widget, reports an empty
    // selection at the start.
    if (selectionIndex != 0 || !edit) {
        return;
    }
    *startOffset = edit->selectionStart();
    *endOffset = *startOffset + int(edit->selectedText().size());
}

int LineEditText::selectionCount() const {
    const QLineEdit *edit = lineEdit_();
    return edit && edit->hasSelectedText() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex) {
    if (QLineEdit *edit = lineEdit_(); edit && selectionIndex == 0) {
        edit->deselect();
    }
}

void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (QLineEdit *edit = lineEdit_(); edit && selectionIndex == 0) {
        // Qt takes a start and a length: start 1 and end 3 give length 2, selecting characters 1
        // and 2.
        edit->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditText::cursorPosition() const {
    const QLineEdit *edit = lineEdit_();
    return edit ? edit->cursorPosition() : 0;
}

void LineEditText::setCursorPosition(int position) {
    if (QLineEdit *edit = lineEdit_()) {
        edit->setCursorPosition(position);
    }
}

QString LineEditText::text(int startOffset, int endOffset) const {
    // A reversed range gives nothing. mid() clips a range past the end, so offsets 2 to 10 on
    // "2026" give "26".
    if (startOffset > endOffset) {
        return {};
    }
    return shownText().mid(startOffset, endOffset - startOffset);
}

QString LineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const {
    // -2 stands for the caret.
    if (offset == -2) {
        offset = cursorPosition();
    }
    return answer(textSpan(shownText(), offset, boundaryType, TextPiece::Before), startOffset,
                  endOffset);
}

QString LineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const {
    if (offset == -2) {
        offset = cursorPosition();
    }
    return answer(textSpan(shownText(), offset, boundaryType, TextPiece::After), startOffset,
                  endOffset);
}

QString LineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int *startOffset, int *endOffset) const {
    if (offset == -2) {
        offset = cursorPosition();
    }
    return answer(textSpan(shownText(), offset, boundaryType, TextPiece::At), startOffset,
                  endOffset);
}

int LineEditText::characterCount() const {
    return int(shownText().size());
}

QRect LineEditText::characterRect(int offset) const {
    QLineEdit *edit = lineEdit_();
    const QString shown = shownText();
    if (!edit || offset < 0 || offset >= shown.size()) {
        return {};
    }
    // Qt keeps where the text starts (it scrolls in a narrow box) to itself; the caret's
    // rectangle tells it, and the font measures from there.
    const QFontMetrics metrics(edit->font());
    // The caret's rectangle, in widget coordinates, anchors the line: each character's x is
    // measured from the caret's own offset.
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Clamped so that a cursor beyond the displayed text never measures more than is shown.
    const int caretAt = std::min(edit->cursorPosition(), int(shown.size()));
    // For example, with the caret after "202" at x 40 and digits 8 pixels wide, offset 1 lies at
    // 40 + 8 - 24 = 24.
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(caretAt));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                      metrics.height());
    // The rectangle is moved to screen coordinates, the frame offsetAtPoint() takes its points in.
    return QRect(edit->mapToGlobal(local.topLeft()), local.size());
}

int LineEditText::offsetAtPoint(const QPoint &point) const {
    QLineEdit *edit = lineEdit_();
    // cursorPositionAt() maps the point to an offset; -1 comes only from a widget that is gone.
    return edit ? edit->cursorPositionAt(edit->mapFromGlobal(point)) : -1;
}

void LineEditText::scrollToSubstring(int startIndex, int endIndex) {
    if (QLineEdit *edit = lineEdit_()) {
        // Putting the caret at the end first scrolls that end into view. Putting it back at the
        // start then brings the start into view, and the caret stays there.
        edit->setCursorPosition(endIndex);
        edit->setCursorPosition(startIndex);
    }
}

QString LineEditText::attributes(int offset, int *startOffset, int *endOffset) const {
    // A line edit has one look for all its text: one run with no attributes, over the whole
    // text. An empty run would split the text where there is nothing to split.
    const int length = characterCount();
    // -1 asks for the end. On "2026" it becomes 4, which still falls in the run 0 to 4; offset 5
    // gives -1 for both ends.
    if (offset == -1) {
        offset = length;
    }
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
    } else {
        *startOffset = 0;
        *endOffset = length;
    }
    return {};
}

void LineEditText::deleteText(int startOffset, int endOffset) {
    if (QLineEdit *edit = lineEdit_()) {
        // Cuts endOffset - startOffset characters at startOffset from a copy of text() and sets
        // the result in one call.
        edit->setText(edit->text().remove(startOffset, endOffset - startOffset));
    }
}

void LineEditText::insertText(int offset, const QString &text) {
    if (QLineEdit *edit = lineEdit_()) {
        edit->setText(edit->text().insert(offset, text));
    }
}

void LineEditText::replaceText(int startOffset, int endOffset, const QString &text) {
    if (QLineEdit *edit = lineEdit_()) {
        // Replaces the range the same way, in one setText(), so the widget sees a single change
        // rather than a delete and an insert.
        edit->setText(edit->text().replace(startOffset, endOffset - startOffset, text));
    }
}

} // namespace obrin::accessibility
