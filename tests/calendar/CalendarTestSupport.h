#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cstdlib>

namespace obrin::test {

// A 12-pixel Japanese face (IPAPGothic) whose metrics the expected sizes are worked out for.
inline QFont calendarFont() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    return font;
}

// A fixed today, so that the today circle and line are known.
inline QDate fixedToday() {
    return QDate(2026, 12, 15);
}

// The colour at a point given in device-independent pixels, whatever the image's pixel ratio.
inline QColor colourAt(const QImage &image, QPoint point) {
    const qreal ratio = image.devicePixelRatio();
    const QPoint pixel(int(point.x() * ratio + ratio / 2), int(point.y() * ratio + ratio / 2));
    return image.pixelColor(pixel);
}

// How far two colours are apart, the largest of the three channel differences.
inline int colourDistance(const QColor &a, const QColor &b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

int runMonthGridTests(int argc, char **argv);
int runMonthTextTests(int argc, char **argv);
int runMonthCalendarTests(int argc, char **argv);
int runMonthLookCacheTests(int argc, char **argv);
int runMonthCalendarAccessibleTests(int argc, char **argv);
int runMonthPainterTests(int argc, char **argv);

} // namespace obrin::test
