/*
 * Paints a month page from a prepared MonthLook and a set of colours, each step filling its own
 * region of the look's layout and setting the pen, brush and hints it needs. Texts arrive already
 * shaped: the title as a static text, the weekday names and day numbers as glyph runs that carry
 * their own positions. paintStill() renders the month-independent top and foot into one pixmap,
 * and drawStill() copies those two bands back, so a year step repaints only the title, the grid
 * and any arrow that is not Normal.
 */
#include "MonthPainter.h"

#include <QPainter>
#include <QPixmap>
#include <QStaticText>

#include <array>

#include "MonthLook.h"

namespace obrin {

namespace {

// Draws a prepared text, twice when it is bold.
void drawStrikes(QPainter &p, QPointF at, const QStaticText &text, int strike) {
    p.drawStaticText(at, text);
    if (strike > 0) {
        p.drawStaticText(at + QPointF(strike, 0), text);
    }
}

// A ring one pixel wide, antialiased, in `colour`. The hint is put back by hand rather than
// with save() and restore(): the grid's ring is drawn on every year step, twelve times.
void drawRing(QPainter &p, const QRectF &box, const QColor &colour) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box);
    p.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

MonthPainter::MonthPainter(QPainter &painter, const MonthLook &look, const MonthColours &colors)
    : p_(painter), look_(look), colors_(colors) {}

void MonthPainter::paintFrame() const {
    const MonthLayout &l = look_.layout;
    const QRect page = l.pageRect;
    const QRect month = l.monthRect;
    const int aboveGrid = l.gridTop - month.top();
    // Four fills cover the area above the grid: a full-width strip above the month, the gaps left
    // and right of the month down to gridTop, and then the title band.
    p_.fillRect(QRect(0, 0, page.width(), month.top()), colors_.back);
    p_.fillRect(QRect(0, month.top(), month.left(), aboveGrid), colors_.back);
    p_.fillRect(QRect(month.right() + 1, month.top(), page.width() - month.right() - 1, aboveGrid),
                colors_.back);
    p_.fillRect(l.titleRect, colors_.titleBack);
    // This fills the month colour between the title band's last row and gridTop, which is the
    // strip behind the weekday names.
    p_.fillRect(QRect(month.left(), l.titleRect.bottom() + 1, month.width(),
                      l.gridTop - l.titleRect.bottom() - 1),
                colors_.monthBack);
}

void MonthPainter::paintArrows(TitleArrows arrows) const {
    paintArrow(look_.layout.previousArrow, ArrowPointing::Back, arrows.previous);
    paintArrow(look_.layout.nextArrow, ArrowPointing::On, arrows.next);
}

void MonthPainter::paintArrowsOverStill(TitleArrows arrows) const {
    // The still already holds both arrows in their Normal look, so only a Pressed or Disabled
    // arrow needs painting over it.
    if (arrows.previous != ArrowState::Normal) {
        paintArrow(look_.layout.previousArrow, ArrowPointing::Back, arrows.previous);
    }
    if (arrows.next != ArrowState::Normal) {
        paintArrow(look_.layout.nextArrow, ArrowPointing::On, arrows.next);
    }
}

void MonthPainter::paintArrow(QRect box, ArrowPointing pointing, ArrowState state) const {
    const MonthColours &c = colors_;
    p_.fillRect(box, c.titleBack);
    QColor colour = c.titleText;
    QPointF sink(0, 0);
    switch (state) {
    case ArrowState::Normal:
        break;
    case ArrowState::Disabled:
        // An alpha of 64 out of 255 draws the greyed arrow at about a quarter of the title text's
        // opacity.
        colour.setAlpha(64);
        break;
    case ArrowState::Pressed:
        // The colours swap and the arrow sinks a pixel, as a pushed button does.
        p_.fillRect(box.adjusted(1, 1, -1, -1), c.titleText);
        colour = c.titleBack;
        sink = QPointF(1, 1);
        break;
    }
    const QPointF centre = QRectF(box).center() + sink;
    // The triangle's half-height is a quarter of the box height, and it is half as deep as that.
    // For example, a 16-pixel box gives half = 4 and tip = 2, so the triangle is 8 pixels tall and
    // 4 pixels wide around the centre.
    const qreal half = box.height() / 4.0;
    // Back points to where the week starts: left, or right on a right-to-left page.
    const bool pointsLeft =
        (pointing == ArrowPointing::Back) == (look_.layout.direction == Qt::LeftToRight);
    // A negative tip puts the apex left of the centre and the base right of it.
    const qreal tip = pointsLeft ? -half / 2 : half / 2;
    const QPointF points[] = {{centre.x() + tip, centre.y()},
                              {centre.x() - tip, centre.y() - half},
                              {centre.x() - tip, centre.y() + half}};
    // save() and restore() return the antialiasing hint, pen and brush to what they were before,
    // so the title painted next is unaffected.
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawPolygon(points, 3);
    p_.restore();
}

QRect MonthPainter::titleBox(const MonthLook &look, const QStaticText &title) {
    // The prepared title knows its size; measuring the text again would shape it again.
    const QRect band = look.layout.titleTextRect;
    // The width includes the second strike, so a bold title stays centred. For example, a band at
    // x 20 that is 100 wide, holding a 41-pixel title with a 1-pixel strike, gives width 42 and
    // left 20 + 29 = 49.
    const int width = static_cast<int>(title.size().width()) + look.titleStrike;
    return {band.left() + (band.width() - width) / 2, band.top(), width, band.height()};
}

void MonthPainter::paintTitle(const QStaticText &title) const {
    p_.setFont(look_.font);
    p_.setPen(colors_.titleText);
    drawStrikes(p_,
                QPointF(titleBox(look_, title).left(),
                        look_.layout.titleTextRect.top() + look_.titleTextOffset),
                title, look_.titleStrike);
}

void MonthPainter::paintWeekdayHeader() const {
    // In the title's colour, as the common control has them.
    p_.setPen(colors_.titleBack);
    // Each run already places its glyphs on the page, so every run is drawn from the origin.
    for (const QGlyphRun &run : look_.weekdayGlyphs) {
        p_.drawGlyphRun(QPointF(0, 0), run);
    }
    p_.fillRect(look_.layout.rule, colors_.titleBack);
}

void MonthPainter::paintGridBackground() const {
    const MonthLayout &l = look_.layout;
    const QRect month = l.monthRect;
    const int width = l.pageRect.width();
    const int rows = l.gridBottom - l.gridTop;
    // Three fills cover the week rows across the whole page width: the back colour left and right
    // of the month, and the month colour under it.
    p_.fillRect(QRect(0, l.gridTop, month.left(), rows), colors_.back);
    p_.fillRect(QRect(month.right() + 1, l.gridTop, width - month.right() - 1, rows), colors_.back);
    p_.fillRect(QRect(month.left(), l.gridTop, month.width(), rows), colors_.monthBack);
}

void MonthPainter::paintDays(const PageGlyphs &days, DaySelection selection) const {
    const MonthColours &c = colors_;
    const MonthLayout &l = look_.layout;
    // A cell index outside the grid means the selection is not on this page, and then neither the
    // highlight nor the focus frame is drawn.
    const bool selected = selection.cell >= 0 && selection.cell < MonthGrid::CellCount;
    if (selected) {
        p_.fillRect(l.cells[selection.cell], c.titleBack);
    }
    // The run group at each index of `days` is drawn in the colour at the same index here, in the
    // order text, trailingText, monthBack.
    const std::array<QColor, DayInkCount> inks{c.text, c.trailingText, c.monthBack};
    for (int ink = 0; ink < DayInkCount; ++ink) {
        p_.setPen(inks[ink]);
        for (const QGlyphRun &run : days[ink]) {
            p_.drawGlyphRun(QPointF(0, 0), run);
        }
    }
    if (selected && selection.focus == SelectionFocus::Focused) {
        p_.setPen(QPen(c.monthBack, 1, Qt::DotLine));
        p_.setBrush(Qt::NoBrush);
        // Shrinking the rectangle by one keeps a 1-pixel outline inside the cell, because drawRect
        // strokes one pixel beyond right() and bottom().
        p_.drawRect(l.cells[selection.cell].adjusted(0, 0, -1, -1));
    }
}

void MonthPainter::paintTodayRing(int cell) const {
    if (cell >= 0 && cell < MonthGrid::CellCount) {
        // Insetting by half a pixel centres the 1-pixel antialiased stroke on the cell's outermost
        // pixels instead of splitting it across the cell's edge.
        drawRing(p_, QRectF(look_.layout.cells[cell]).adjusted(0.5, 0.5, -0.5, -0.5),
                 colors_.todayRing);
    }
}

void MonthPainter::paintTodayLine() const {
    const MonthLayout &l = look_.layout;
    const int width = l.pageRect.width();
    p_.fillRect(QRect(0, l.gridBottom, width, l.pageRect.height() - l.gridBottom), colors_.back);
    // The today line stands on the month's colours, as in the common control.
    p_.fillRect(l.todayRect, colors_.monthBack);
    if (look_.todayMark) {
        drawRing(p_, QRectF(l.todayMarkRect).adjusted(3.5, 1.5, -3.5, -1.5), colors_.todayRing);
    }
    p_.setFont(look_.font);
    p_.setPen(colors_.text);
    drawStrikes(p_, look_.todayPosition, look_.todayStaticText, look_.todayStrike);
}

QPixmap MonthPainter::paintStill(const MonthLook &look, const MonthColours &colors,
                                 qreal pixelRatio) {
    const MonthLayout &l = look.layout;
    // The still is as high as the top band plus the foot. For example, gridTop 40, a page 150 high
    // and gridBottom 130 give 40 + 20 = 60 rows.
    const QSize size(l.pageRect.width(), l.gridTop + l.pageRect.height() - l.gridBottom);
    // The pixmap is sized in device pixels and tagged with the ratio, so painting on it stays in
    // layout coordinates.
    QPixmap still((QSizeF(size) * pixelRatio).toSize());
    still.setDevicePixelRatio(pixelRatio);
    QPainter p(&still);
    const MonthPainter painter(p, look, colors);
    painter.paintFrame();
    painter.paintArrows({});
    painter.paintWeekdayHeader();
    // The foot goes right under the top part.
    p.translate(0, l.gridTop - l.gridBottom);
    painter.paintTodayLine();
    return still;
}

void MonthPainter::drawStill(const QPixmap &still) const {
    const MonthLayout &l = look_.layout;
    const qreal ratio = still.devicePixelRatio();
    const qreal width = l.pageRect.width();
    const int footHeight = l.pageRect.height() - l.gridBottom;
    // drawPixmap reads its source rectangle in the pixmap's own pixels, so source coordinates are
    // scaled by the ratio while target coordinates stay in layout units.
    p_.drawPixmap(QRectF(0, 0, width, l.gridTop), still,
                  QRectF(0, 0, width * ratio, l.gridTop * ratio));
    p_.drawPixmap(QRectF(0, l.gridBottom, width, footHeight), still,
                  QRectF(0, l.gridTop * ratio, width * ratio, footHeight * ratio));
}

} // namespace obrin
