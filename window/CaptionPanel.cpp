#include "CaptionPanel.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace obrin {

namespace {

// Qt offers a QFrame as a "frame", the role of a top-level window on the accessibility bus:
// screen readers (Orca) then take the panel for a window that is never active and ignore the
// focus moving inside it, so that no calendar day would be read. The panel only groups the
// calendars.
QAccessibleInterface *makeInterface(const QString &className, QObject *object) {
    if (className == QLatin1String(CaptionPanel::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

CaptionPanel::CaptionPanel(QWidget *parent) : QFrame(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionPanel::setCaption(const QString &caption) {
    caption_ = caption;
    update();
}

void CaptionPanel::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

} // namespace obrin
