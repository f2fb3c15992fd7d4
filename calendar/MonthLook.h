#pragma once

#include <QDate>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStaticText>
#include <QString>

#include <array>

#include "MonthGlyphs.h"
#include "MonthLayout.h"

namespace obrin {

// Everything a month calendar shows that depends on its font, locale, size, today and layout
// direction, but not on the month: where each part goes and which form of each text fits there.
// Built once for those five, read by every paint.
struct MonthLook {
    MonthLook(const QFont &font, const QLocale &locale, QSize size, QDate today,
              Qt::LayoutDirection direction);

    MonthMetrics metrics;
    MonthLayout layout;
    QFont font;
    std::array<QString, 7> weekdayNames;
    QList<QGlyphRun> weekdayGlyphs; // the seven names in their places
    DayNumberGlyphs days;
    int dayTextOffset = 0;   // from a cell's top to its number's
    int titleTextOffset = 0; // from the band's top to the title's
    // The title and the today line are bold when they fit so. The bold is a second strike this
    // many pixels right of the first (0: plain), not the font's bold: a face with no bold of its
    // own is emboldened by the font engine by an amount that shrinks as the pixels grow, so it
    // looked bold on a plain screen and regular at twice the pixels. A strike of a fixed part
    // of the em gives the same weight at every scale.
    int titleStrike = 0;
    QString todayText;
    int todayStrike = 0;
    QStaticText todayStaticText;
    QPoint todayPosition;
    QRect todayBox;
    bool todayMark = true;

    // The second strike of a bold line in `font`: a twelfth of the em, at least a pixel.
    static int boldStrike(const QFont &font);
};

} // namespace obrin
