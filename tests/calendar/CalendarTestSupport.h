#pragma once

#include "translations/OurTranslations.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>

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

// Makes `locale` the user's, as a desktop in that language does: the default locale, and our
// catalogue for its language installed as the program installs it at start-up, in place of the
// one before (English needs none).
inline void useLanguage(const QLocale &locale) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
    }
    QLocale::setDefault(locale);
    installed = ourTranslator(locale);
    if (installed) {
        QCoreApplication::installTranslator(installed.get());
    }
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

} // namespace obrin::test
