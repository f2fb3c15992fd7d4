// The whole window in every language we have a catalogue for, in the faces the window is drawn
// in on Linux: every calendar's title stands between its arrows, its weekday names in their
// columns, its today line inside the calendar, and no Cyrillic or Greek word is drawn in the
// Japanese face's full-width letters. Everything is read off the painted pixels.
#include "support/FormWithFakes.h"

#include "calendar/MonthCalendar.h"
#include "design/DesignTable.h"
#include "fonts/DesignFonts.h"
#include "translations/OurTranslations.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace obrin::testing {

namespace {

const QColor kSilver(192, 192, 192); // the days, the weekday names and the today line
const QColor kNavy(0, 0, 128);       // the title and its arrows
const QColor kRed(255, 0, 0);        // the today ring

// Whether a pixel is clearly of `colour` rather than of the paper around it: antialiased edges
// count from halfway.
bool inked(const QImage &image, int x, int y, const QColor &colour, const QColor &paper) {
    const QColor c = image.pixelColor(x, y);
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                         std::abs(a.blue() - b.blue())});
    };
    return distance(c, colour) * 2 < distance(colour, paper);
}

// The box, in device-independent pixels (rounded outwards), around the pixels of `area` inked
// in `colour` on `paper`; empty when there are none.
QRect inkBox(const QImage &image, const QRect &area, const QColor &colour, const QColor &paper) {
    const qreal ratio = image.devicePixelRatio();
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (int y = int(area.top() * ratio); y < int((area.bottom() + 1) * ratio); ++y) {
        for (int x = int(area.left() * ratio); x < int((area.right() + 1) * ratio); ++x) {
            if (inked(image, x, y, colour, paper)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (left > right) {
        return {};
    }
    return QRect(QPoint(int(left / ratio), int(top / ratio)),
                 QPoint(int(right / ratio), int(bottom / ratio)));
}

int inkCount(const QImage &image, const QRect &area, const QColor &colour, const QColor &paper) {
    const qreal ratio = image.devicePixelRatio();
    int count = 0;
    for (int y = int(area.top() * ratio); y < int((area.bottom() + 1) * ratio); ++y) {
        for (int x = int(area.left() * ratio); x < int((area.right() + 1) * ratio); ++x) {
            count += inked(image, x, y, colour, paper) ? 1 : 0;
        }
    }
    return count;
}

// How much narrower than the Japanese face's full-width letters `text` must be drawn: a
// quarter of an em for every letter that face draws a full em wide (Cyrillic and Greek), as
// Qt measures the face itself. A face made for those scripts draws them near half an em.
int fullWidthAdvance(const QString &text, int &wideLetters) {
    const QFont face = designFont(design::kWindowFont);
    const QFontMetrics metrics(face);
    wideLetters = 0;
    for (const QChar c : text) {
        if (c.isLetter() &&
            (c.script() == QChar::Script_Cyrillic || c.script() == QChar::Script_Greek) &&
            metrics.horizontalAdvance(c) >= face.pixelSize() * 9 / 10) {
            ++wideLetters;
        }
    }
    return metrics.horizontalAdvance(text);
}

// The today line's band under the week rows: the rows on the month's black, between the
// calendar's one-pixel margins.
QRect todayBand(const QImage &image, int gridBottom) {
    const qreal ratio = image.devicePixelRatio();
    const int width = int(image.width() / ratio);
    const int height = int(image.height() / ratio);
    int top = -1, bottom = -1;
    for (int y = gridBottom; y < height; ++y) {
        if (inked(image, int(1 * ratio), int(y * ratio), Qt::black, kSilver)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(1, top), QPoint(width - 2, bottom));
}

QString localeFor(const QString &language) {
    // Our "pt" is Portugal's; QLocale("pt") would be Brazil's.
    return language == QStringLiteral("pt") ? QStringLiteral("pt_PT") : language;
}

} // namespace

class LanguageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextFitsItsPlace_data();
    void everyTextFitsItsPlace();

private:
    int arrowInk_ = 0; // navy pixels of one arrow, as a calendar with a short title has them
    std::unique_ptr<QTranslator> ours_;
};

void LanguageLayoutTest::initTestCase() {
    installFontSubstitutes();
    QApplication::setFont(designFont(design::kWindowFont));
    // The faces the window is drawn in must be there: another face would measure otherwise.
    QCOMPARE(QFontInfo(designFont(design::kWindowFont)).family(), QStringLiteral("Monapo"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TestForm w;
    QVERIFY(w.showActive());
    MonthCalendar *may = w.form->calendars()[4];
    const QImage image = may->grab().toImage();
    arrowInk_ = inkCount(image, may->arrowRect(MonthCalendar::Arrow::Previous), kNavy, kSilver);
    QVERIFY(arrowInk_ > 10);
    QCOMPARE(inkCount(image, may->arrowRect(MonthCalendar::Arrow::Next), kNavy, kSilver),
             arrowInk_);
}

void LanguageLayoutTest::cleanup() {
    if (ours_) {
        QCoreApplication::removeTranslator(ours_.get());
        ours_.reset();
    }
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void LanguageLayoutTest::everyTextFitsItsPlace_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << QStringLiteral("en_US");
    for (const QString &language : QStringLiteral(OBRIN_LANGUAGES).split(u' ')) {
        QTest::newRow(qPrintable(language)) << localeFor(language);
    }
}

void LanguageLayoutTest::everyTextFitsItsPlace() {
    QFETCH(QString, locale);
    const QLocale language(locale);
    QLocale::setDefault(language);
    ours_ = ourTranslator(language);
    if (ours_) {
        QCoreApplication::installTranslator(ours_.get());
    }
    // As Qt's own catalogue sets it for the program.
    QGuiApplication::setLayoutDirection(language.textDirection());
    TestForm w;
    QVERIFY(w.showActive());

    for (MonthCalendar *cal : w.form->calendars()) {
        const QString what = locale + QStringLiteral(": ") + cal->titleText();
        const QImage image = cal->grab().toImage();
        const QRect previous = cal->arrowRect(MonthCalendar::Arrow::Previous);
        const QRect next = cal->arrowRect(MonthCalendar::Arrow::Next);

        // The title between the arrows, a pixel of air on each side, the arrows untouched.
        const QRect leftArrow = previous.left() < next.left() ? previous : next;
        const QRect rightArrow = previous.left() < next.left() ? next : previous;
        const QRect between(QPoint(leftArrow.right() + 1, leftArrow.top()),
                            QPoint(rightArrow.left() - 1, leftArrow.bottom()));
        const QRect title = inkBox(image, between, kNavy, kSilver);
        QVERIFY2(!title.isEmpty(), qPrintable(what));
        QVERIFY2(title.left() > between.left() && title.right() < between.right(),
                 qPrintable(what + QStringLiteral(" touches an arrow")));
        for (const QRect &arrow : {previous, next}) {
            QVERIFY2(std::abs(inkCount(image, arrow, kNavy, kSilver) - arrowInk_) <= 3,
                     qPrintable(what + QStringLiteral(" runs into an arrow")));
        }
        int wide = 0;
        const int fullWidth = fullWidthAdvance(cal->titleText(), wide);
        QVERIFY2(wide == 0 || title.width() <= fullWidth - wide * 3,
                 qPrintable(what + QStringLiteral(" is drawn in full-width letters")));

        // Each weekday name inside its column: nothing inked on a column's edges.
        for (int column = 0; column < 7; ++column) {
            const QRect cell = cal->weekdayRect(column);
            const QString name = cal->weekdayName(column);
            QVERIFY2(!inkBox(image, cell, kSilver, Qt::black).isEmpty(), qPrintable(name));
            for (int edge : {cell.left(), cell.right()}) {
                QVERIFY2(
                    inkBox(image, QRect(edge, cell.top(), 1, cell.height()), kSilver, Qt::black)
                        .isEmpty(),
                    qPrintable(what + QStringLiteral(": ") + name +
                               QStringLiteral(" leaves its column")));
            }
            const int nameFullWidth = fullWidthAdvance(name, wide);
            QVERIFY2(wide == 0 || inkBox(image, cell, kSilver, Qt::black).width() <=
                                      nameFullWidth - wide * 3,
                     qPrintable(name + QStringLiteral(" is drawn in full-width letters")));
        }

        // The today line whole, inside the calendar, its ring apart from its words.
        const QString today = cal->todayText();
        QVERIFY2(!today.contains(QChar(0x2026)), qPrintable(today + QStringLiteral(" is cut")));
        const QRect foot = todayBand(image, cal->cellRect(41).bottom() + 1);
        QVERIFY2(!foot.isEmpty(), qPrintable(what));
        const QRect words = inkBox(image, foot, kSilver, Qt::black);
        QVERIFY2(!words.isEmpty(), qPrintable(today));
        QVERIFY2(words.left() >= 2 && words.right() <= cal->width() - 3,
                 qPrintable(what + QStringLiteral(": ") + today +
                            QStringLiteral(" leaves the calendar")));
        const QRect ring = inkBox(image, foot, kRed, Qt::black);
        QVERIFY2(ring.isEmpty() || ring.right() < words.left() || ring.left() > words.right(),
                 qPrintable(today + QStringLiteral(" runs into its ring")));
        const int todayFullWidth = fullWidthAdvance(today, wide);
        QVERIFY2(wide == 0 || words.width() <= todayFullWidth - wide * 3,
                 qPrintable(today + QStringLiteral(" is drawn in full-width letters")));
    }
}

} // namespace obrin::testing

QTEST_MAIN(obrin::testing::LanguageLayoutTest)
#include "LanguageLayoutTest.moc"
