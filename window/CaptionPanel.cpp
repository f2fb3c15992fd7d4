/*
 * Draws a raised bevel filled with the button colour, then paints the caption centred in the area
 * inside the bevel.
 */
#include "CaptionPanel.h"

#include <QPainter>

namespace obrin {

CaptionPanel::CaptionPanel(QWidget *parent) : QFrame(parent) {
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
    // The frame and its filled background come first, so the caption lies over them and within
    // contentsRect, clear of the bevel.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

} // namespace obrin
