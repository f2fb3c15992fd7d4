#pragma once

#include <QRect>

#include "MonthColours.h"
#include "MonthGlyphs.h"

class QPainter;
class QPixmap;
class QStaticText;

namespace obrin {

struct MonthLook;

// How one of the title's scroll arrows looks: at the ends of the range the arrow that would
// leave it is greyed, and an arrow held down with the pointer on it looks pushed.
enum class ArrowState { Normal, Pressed, Disabled };

// The two arrows of a page.
struct TitleArrows {
    ArrowState previous = ArrowState::Normal;
    ArrowState next = ArrowState::Normal;

    friend bool operator==(const TitleArrows &, const TitleArrows &) = default;
};

// Whether the calendar has the keys, which the selected day shows with a dotted frame.
enum class SelectionFocus { Unfocused, Focused };

// The selected cell (-1: none on the page) and whether it shows the focus frame.
struct DaySelection {
    int cell = -1;
    SelectionFocus focus = SelectionFocus::Unfocused;
};

// Paints a month page from its look and its colours, one named step at a time, on any painter:
// a widget, the pixmap of the parts a year step leaves alone, or an image in a test. Each step
// paints its own part of the page and sets the painter's pen, brush and hints it needs; the
// steps that share pixels (the title band with its arrows and title, the grid with its day
// numbers, focus frame and today ring) go in the order the page lists them.
//
// A whole page, top to bottom:
//   paintFrame()          the back colour around the month, the title band, the month colour
//                         behind the weekday row
//   paintArrows()         the two scroll arrows on the band
//   paintTitle()          month and year between them
//   paintWeekdayHeader()  the weekday names and the rule under them
//   paintGridBackground() behind the six week rows
//   paintDays()           the selection, the day numbers and the focus frame
//   paintTodayRing()      the circle around today in the grid
//   paintTodayLine()      the foot: "Today: …" after its small circle
class MonthPainter {
public:
    // `look` and `colors` (every colour valid) must outlive the painter.
    MonthPainter(QPainter &painter, const MonthLook &look, const MonthColours &colors);

    void paintFrame() const;
    void paintArrows(TitleArrows arrows) const;
    // Over a picture from drawStill(), whose arrows look Normal: only the arrows that look
    // otherwise, so that a year step draws no arrow at all.
    void paintArrowsOverStill(TitleArrows arrows) const;
    // `title` prepared in the look's font, centred between the arrows.
    void paintTitle(const QStaticText &title) const;
    void paintWeekdayHeader() const;
    void paintGridBackground() const;
    void paintDays(const PageGlyphs &days, DaySelection selection) const;
    // `cell` is today's cell, or -1 when today is not on the page.
    void paintTodayRing(int cell) const;
    void paintTodayLine() const;

    // The parts above and below the week rows that no year step changes, stacked in one
    // pixmap (top part first) at `pixelRatio`, so that a paint copies them instead of drawing
    // them: the frame, the arrows as they normally look, the weekday header and the today line.
    static QPixmap paintStill(const MonthLook &look, const MonthColours &colors, qreal pixelRatio);
    // Puts a pixmap from paintStill() back in its two places.
    void drawStill(const QPixmap &still) const;

    // Where paintTitle() puts `title`'s ink, both strikes, as high as the band.
    static QRect titleBox(const MonthLook &look, const QStaticText &title);

private:
    enum class ArrowPointing { Back, On };
    void paintArrow(QRect box, ArrowPointing pointing, ArrowState state) const;

    QPainter &p_;
    const MonthLook &look_;
    const MonthColours &colors_;
};

} // namespace obrin
