#include "SingleLineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace obrin {

QString SingleLineEdit::firstLine(const QString &text) {
    const auto end =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return text.first(end - text.cbegin());
}

void SingleLineEdit::pasteFirstLine(QClipboard::Mode mode) {
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // As Qt's paste: an empty clipboard still replaces a selection, with nothing.
    if (!clip.isEmpty() || hasSelectedText()) {
        insert(firstLine(clip));
    }
}

void SingleLineEdit::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFirstLine(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent *event) {
    // The middle button pastes the X selection where the press put the cursor.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

QAction *SingleLineEdit::pasteAction(const QMenu &menu) {
    // Qt 6.4 names none of its menu's actions; the paste entry is told by its text, which Qt
    // translates in QLineEdit's context, followed by a tab and the shortcut when it shows one.
    // Named, not written in the call, so that lupdate leaves Qt's text out of our catalogues.
    static constexpr char kQtPaste[] = "&Paste";
    const QString paste = QCoreApplication::translate("QLineEdit", kQtPaste);
    for (QAction *action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == paste) {
            return action;
        }
    }
    return nullptr;
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    if (QAction *paste = pasteAction(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { pasteFirstLine(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void SingleLineEdit::dropEvent(QDropEvent *event) {
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLineOnly;
    firstLineOnly.setText(firstLine(data->text()));
    QDropEvent drop(event->position(), event->possibleActions(), &firstLineOnly, event->buttons(),
                    event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

} // namespace obrin
