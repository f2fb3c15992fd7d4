#pragma once

#include <QAccessible>

#include <functional>

class QLineEdit;

namespace obrin::accessibility {

// The accessible text of a line edit: what Qt's own line edit interface offers (caret,
// selection, the displayed text, editing), except that the three boundary queries
// (textBeforeOffset, textAtOffset, textAfterOffset) answer through textSpan(), in bounded
// time at every offset, and that a text attribute run covers the whole text. Qt 6.4's own
// boundary queries loop for ever at the end of the text for words and sentences, and its
// attribute runs are empty, which makes a screen reader that splits a line at attribute runs
// drop the line's last character ("202" for "2026").
//
// It reads the line edit afresh on every call, through the function given, so that it
// serves a spin box's inner line edit as well as a line edit of its own. A line edit that is
// gone reads as an empty text.
class LineEditText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit LineEditText(std::function<QLineEdit *()> lineEdit);

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QString shownText() const;

    std::function<QLineEdit *()> lineEdit_;
};

} // namespace obrin::accessibility
