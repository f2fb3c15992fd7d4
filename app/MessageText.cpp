#include "MessageText.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#include "fonts/ScriptFaces.h"

namespace obrin {

namespace {

QRect availableScreenArea(const QWidget &box) {
    const QWidget *near = box.parentWidget() ? box.parentWidget() : &box;
    const QScreen *screen = near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

} // namespace

void showWholeTextOnScreen(QMessageBox &box) {
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!label || !grid) {
        return;
    }

    auto *view = new QTextEdit(&box);
    view->setObjectName(QStringLiteral("ErrorText"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Looks like the label it stands for: the box's colours, no margin.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, box.palette().color(QPalette::Window));
    palette.setColor(QPalette::Text, box.palette().color(QPalette::WindowText));
    view->setPalette(palette);
    view->document()->setDocumentMargin(0);
    view->setPlainText(box.text());
    // A Cyrillic or Greek word of the year box's text in a face made for it, as the window
    // draws such words (a line break is one character in the document as in the text).
    for (const QTextLayout::FormatRange &run : otherFaceRuns(box.text(), view->font())) {
        QTextCursor cursor(view->document());
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(run.format);
    }

    // As wide as the text on one line, up to half the screen; as tall as the wrapped text, up
    // to three quarters of it.
    const QRect screen = availableScreenArea(box);
    const QFontMetricsF metrics(view->font(), view);
    qreal widest = 0;
    for (const QString &line : box.text().split(u'\n')) {
        widest = std::max(widest, otherFaceRuns(line, view->font()).isEmpty()
                                      ? metrics.horizontalAdvance(line)
                                      : qreal(textAdvance(line, view->font())));
    }
    const int width = std::clamp(int(std::ceil(widest)) + 1, 1, std::max(1, screen.width() / 2));
    // A fixed wrap width: Qt 6.4 wraps a long word at the widget's width only at some widths.
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view->setLineWrapColumnOrWidth(width);
    view->document()->setTextWidth(width);
    const int textHeight = int(std::ceil(view->document()->size().height()));
    const int limit = std::max(int(std::ceil(metrics.lineSpacing())), screen.height() * 3 / 4);
    int scrollBar = 0;
    if (textHeight > limit) {
        scrollBar = view->verticalScrollBar()->sizeHint().width();
    }
    view->setFixedSize(width + scrollBar, std::min(textHeight, limit));

    delete grid->replaceWidget(label, view);
    label->hide();
    // The view can be tabbed to for scrolling with keys, but the button keeps the first focus,
    // so that Return and Space still answer the box at once.
    QAbstractButton *button = box.defaultButton();
    if (!button && !box.buttons().isEmpty()) {
        button = box.buttons().constFirst();
    }
    if (button) {
        QWidget::setTabOrder(button, view);
        button->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace obrin
