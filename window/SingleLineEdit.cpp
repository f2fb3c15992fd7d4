#include "SingleLineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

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

void SingleLineEdit::keepRoomForDigits(int digits) {
    roomDigits_ = digits;
    makeRoom();
}

namespace {

// What Qt's line edit keeps clear on each side of its text line, inside the text margins.
constexpr int kLineSideMargin = 2;

// Narrows two opposite margins by `shortfall` between them, equally where both can give, so
// that the text stays centred; neither goes below zero.
void narrow(int &first, int &second, int shortfall) {
    if (shortfall <= 0) {
        return;
    }
    const int fromFirst = std::min(first, std::max((shortfall + 1) / 2, shortfall - second));
    first -= fromFirst;
    second -= std::min(second, shortfall - fromFirst);
}

} // namespace

void SingleLineEdit::makeRoom() {
    if (roomDigits_ <= 0) {
        return;
    }
    // Adwaita's styles, for one, polish a line edit with margins of 8 pixels a side, which leave
    // 43 of the designed box's 69 for a year that needs 55.
    const QFontMetricsF metrics(font());
    qreal digit = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        digit = std::max(digit, metrics.horizontalAdvance(QChar(d)));
    }
    const int cursor = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    const int width = int(std::ceil(digit * roomDigits_)) + cursor + 2 * kLineSideMargin;
    const int height = int(std::ceil(metrics.height()));

    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    int left = margins.left();
    int right = margins.right();
    int top = margins.top();
    int bottom = margins.bottom();
    narrow(left, right, width - (contents.width() - left - right));
    narrow(top, bottom, height - (contents.height() - top - bottom));
    const QMargins roomy(left, top, right, bottom);
    if (roomy != margins) {
        setTextMargins(roomy);
    }
}

bool SingleLineEdit::event(QEvent *event) {
    const bool handled = QLineEdit::event(event);
    switch (event->type()) {
    case QEvent::Polish:      // the style has just set its margins
    case QEvent::StyleChange: // another style has, after polishing the box again
    case QEvent::FontChange:
        makeRoom();
        break;
    default:
        break;
    }
    return handled;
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
