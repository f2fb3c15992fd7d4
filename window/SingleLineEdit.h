#pragma once

#include <QClipboard>
#include <QLineEdit>

class QAction;
class QMenu;

namespace obrin {

// A one-line text box that takes only the first line of text given to it with several, as
// the platform's single-line box does: a paste (Ctrl+V, Shift+Insert, the context menu, the
// middle button's selection) or a drop of "2004\r\n" inserts "2004". Qt's line edit would take
// the line breaks in as characters that cannot be seen.
//
// It can be told to keep room for a number of digits: whatever style draws it, that many of
// its font's widest digit and the cursor after them are shown whole, in its own size.
class SingleLineEdit final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Keeps room for `digits` digits and the cursor, in every style and font it is given. A
    // style's text margins that leave that room are kept as they are; those that do not are
    // narrowed, equally on both sides, as far as it takes (never below none).
    void keepRoomForDigits(int digits);

    // The text up to its first carriage return or line feed.
    static QString firstLine(const QString &text);

    // The paste entry of a menu made by createStandardContextMenu(), or null.
    static QAction *pasteAction(const QMenu &menu);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // What Qt's paste does, with the first line of the clipboard's text.
    void pasteFirstLine(QClipboard::Mode mode);
    // Narrows the text margins the style left, where they leave too little room.
    void makeRoom();

    int roomDigits_ = 0;
};

} // namespace obrin
