// The window under the styles and application fonts a desktop gives it: in every Qt style
// installed (Debian's adwaita-qt6 and qt6ct among them) the year's four digits stand whole in
// their designed box with the cursor after them, and Fusion's box is as it always was; when a
// platform theme sets another application font after the window is built (as qt6ct does), or
// sets it with every widget (as QApplication::setFont does), the window's texts keep the
// design's faces and sizes. Run at twice the pixels too.

#include "support/FormWithFakes.h"

#include "app/Application.h"
#include "calendar/MonthCalendar.h"
#include "fonts/DesignFonts.h"
#include "window/FormDesign.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace obrin;
using namespace obrin::testing;

namespace {

// What Qt's line edit keeps clear on each side of its text line, inside the text margins.
constexpr int kLineSideMargin = 2;

// The rectangle Qt's line edit clips its text to: the style's contents rectangle inside the
// frame, less the text margins.
QRect textRect(const QLineEdit &box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    return box.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
        .marginsRemoved(box.textMargins());
}

// Where the cursor stands in the box, once the box has painted (which scrolls its text).
int cursorX(QLineEdit &box) {
    box.repaint();
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// The bounding box, in device pixels, of what is drawn in `ink` on `paper` inside `area` (device
// pixels): the pixels that are at least 40 % of the way from the paper's lightness to the ink's.
QRect inkBounds(const QImage &image, const QRect &area, const QColor &paper, const QColor &ink) {
    const int paperLight = qGray(paper.rgb());
    const int span = qGray(ink.rgb()) - paperLight;
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int towards = qGray(image.pixel(x, y)) - paperLight;
            if (span != 0 && towards * 10 / span >= 4) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// `text` drawn on its own in `font`, at the pixel ratio of the box's image, in the box's colours.
QImage drawnAlone(const QString &text, const QFont &font, qreal ratio, const QPalette &palette) {
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 20, metrics.height() + 20);
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette.color(QPalette::Base));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(palette.color(QPalette::Text));
    p.drawText(QPointF(10, 10 + metrics.ascent()), text);
    return image;
}

// The font a theme might set: another face, larger, bold and italic, with a style name and
// spacing of its own. A style name left in the window's font would pick another face of the
// design's family where it has one; the spacing would widen every text.
QFont themesFont() {
    QFont font;
    font.fromString(QStringLiteral("DejaVu Serif,20,-1,5,700,1,0,0,0,0,1,1,3,0,0,1,Bold Italic"));
    return font;
}

// Each calendar as painted, at the window's pixel ratio.
std::vector<QImage> calendarImages(const TForm1 &form) {
    std::vector<QImage> images;
    for (MonthCalendar *calendar : form.calendars()) {
        images.push_back(calendar->grab().toImage());
    }
    return images;
}

} // namespace

class StylesAndThemesTest : public QObject {
    Q_OBJECT

private slots:
    // As the program starts: the window's face is the application's too.
    void initTestCase() { setUpApplication(*qApp); }
    void cleanup() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setFont(designFont(design::kWindowFont));
    }
    void debiansStylesAreInstalled();
    void theYearFitsItsBox_data();
    void theYearFitsItsBox();
    void textsKeepTheirFacesUnderTheThemesFont_data();
    void textsKeepTheirFacesUnderTheThemesFont();
};

void StylesAndThemesTest::debiansStylesAreInstalled() {
    // Qt's own, adwaita-qt6's and qt6ct's: a matrix without them would pass on Fusion alone.
    const QStringList keys = QStyleFactory::keys();
    for (const char *style :
         {"Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast",
          "Adwaita-HighContrastInverse", "qt6ct-style"}) {
        QVERIFY2(keys.contains(QLatin1String(style), Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("no style %1 (adwaita-qt6, qt6ct installed?); have %2")
                                .arg(QLatin1String(style), keys.join(u' '))));
    }
}

void StylesAndThemesTest::theYearFitsItsBox_data() {
    QTest::addColumn<QString>("style");
    for (const QString &key : QStyleFactory::keys()) {
        QTest::newRow(qPrintable(key)) << key;
    }
}

void StylesAndThemesTest::theYearFitsItsBox() {
    QFETCH(QString, style);
    QVERIFY(QApplication::setStyle(style));
    ActiveForm w;
    QVERIFY(w.active);
    QLineEdit &box = *w.form->Edit1;
    QCOMPARE(box.geometry(), design::toQRect(design::findComponent("Edit1")->place));

    // A plain line edit in this style and the box's font: where its margins leave the year room,
    // the box has the same (Fusion's look is what it always was); where they do not, the box's
    // are narrower, alike on both sides.
    QLineEdit plain;
    plain.setFont(box.font());
    plain.setGeometry(box.geometry());
    plain.ensurePolished();
    const QFontMetricsF metrics(box.font(), &box);
    const int cursorWidth = box.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &box);
    QString widest;
    qreal widestWidth = 0;
    for (int year = 1000; year <= 9999; ++year) {
        const QString text = QString::number(year);
        if (const qreal width = metrics.horizontalAdvance(text); width > widestWidth) {
            widest = text;
            widestWidth = width;
        }
    }
    const int needed = int(std::ceil(widestWidth)) + cursorWidth + 2 * kLineSideMargin;
    const QRect plainRect = textRect(plain);
    const bool plainFits = plainRect.width() >= needed && plainRect.height() >= metrics.height();
    qInfo("%s: a plain box's margins %d,%d,%d,%d (%s), the year box's %d,%d,%d,%d",
          qPrintable(style), plain.textMargins().left(), plain.textMargins().top(),
          plain.textMargins().right(), plain.textMargins().bottom(),
          plainFits ? "room enough" : "too little room", box.textMargins().left(),
          box.textMargins().top(), box.textMargins().right(), box.textMargins().bottom());
    if (plainFits) {
        QCOMPARE(box.textMargins(), plain.textMargins());
    } else {
        QCOMPARE(box.textMargins().left(), box.textMargins().right());
        QVERIFY(box.textMargins().left() <= plain.textMargins().left());
        QVERIFY(box.textMargins().top() <= plain.textMargins().top());
    }

    // Room for the widest year and the cursor after it, and for the line's height.
    const QRect text = textRect(box);
    QVERIFY2(text.width() >= needed,
             qPrintable(QStringLiteral("%1 px of room, %2 needed for %3 and the cursor")
                            .arg(text.width())
                            .arg(needed)
                            .arg(widest)));
    QVERIFY(text.height() >= std::ceil(metrics.height()));

    // The box agrees: with the widest year in it, the cursor goes from the first digit's left
    // edge to the last one's right edge without the text scrolling (a year cut at either end
    // scrolls it when the cursor goes there).
    box.setText(widest);
    QTest::keyClick(&box, Qt::Key_Home);
    const int home = cursorX(box);
    QTest::keyClick(&box, Qt::Key_End);
    QCOMPARE(cursorX(box) - home, qRound(widestWidth));
    QTest::keyClick(&box, Qt::Key_Home);
    QCOMPARE(cursorX(box), home);

    // In pixels: with the focus on "+" (no cursor, no selection) the year's ink is as wide and
    // as high as the year drawn on its own, and lies inside the text rectangle with air around.
    box.setText(QStringLiteral("2026"));
    w.form->Button2->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!box.hasFocus());
    const QImage shown = box.grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QPalette palette = box.palette();
    const QRect device(QPointF(text.topLeft()).toPoint() * ratio,
                       (QSizeF(text.size()) * ratio).toSize());
    const QRect inked =
        inkBounds(shown, device, palette.color(QPalette::Base), palette.color(QPalette::Text));
    const QImage alone = drawnAlone(box.text(), box.font(), ratio, palette);
    const QRect aloneInk = inkBounds(alone, alone.rect(), palette.color(QPalette::Base),
                                     palette.color(QPalette::Text));
    qInfo("ink of 2026: %d x %d device pixels in the box, %d x %d drawn alone", inked.width(),
          inked.height(), aloneInk.width(), aloneInk.height());
    QVERIFY(!aloneInk.isEmpty());
    QVERIFY(std::abs(inked.width() - aloneInk.width()) <= 1);
    QVERIFY(std::abs(inked.height() - aloneInk.height()) <= 1);
    QVERIFY2(inked.left() > device.left() && inked.right() < device.right() &&
                 inked.top() > device.top() && inked.bottom() < device.bottom(),
             "the year's ink touches the edge of the box's text rectangle");
}

void StylesAndThemesTest::textsKeepTheirFacesUnderTheThemesFont_data() {
    QTest::addColumn<bool>("everyWidget");
    // qt6ct sets the application font after start-up, without passing it to the widgets.
    QTest::newRow("QGuiApplication::setFont") << false;
    // As a theme's font changing, or a program setting one for all its widgets.
    QTest::newRow("QApplication::setFont") << true;
}

void StylesAndThemesTest::textsKeepTheirFacesUnderTheThemesFont() {
    QFETCH(bool, everyWidget);
    // As designed: a window painted under the design's application font.
    ActiveForm before;
    QVERIFY(before.active);
    const std::vector<QImage> designed = calendarImages(*before.form);

    // A window built, then the theme's font set, then the window shown and painted.
    TestForm w;
    const QFont theirs = themesFont();
    if (everyWidget) {
        QApplication::setFont(theirs);
    } else {
        QGuiApplication::setFont(theirs);
    }
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::font(), theirs);
    QVERIFY(w.showActive());

    // Every component in its designed face and size, nothing of the theme's font in it.
    std::vector<std::pair<QWidget *, const design::Font *>> cases{
        {w.form.get(), &design::kWindowFont}};
    for (const design::Component &c : design::kComponents) {
        cases.emplace_back(w.form->findChild<QWidget *>(design::toQString(c.name)),
                           c.font ? c.font : &design::kWindowFont);
    }
    for (const auto &[widget, designed] : cases) {
        const QString name = widget->objectName();
        QVERIFY2(widget->font() == designFont(*designed), qPrintable(name));
        const QFontInfo drawn(widget->font());
        QCOMPARE(drawn.family(), QStringLiteral("Monapo"));
        QCOMPARE(drawn.pixelSize(), designed->pixels());
        QVERIFY2(!drawn.bold() && !drawn.italic(), qPrintable(name));
    }

    // The calendars painted as designed, pixel for pixel: titles, weekdays, days and the today
    // line, in the calendars' face and whole. The window painted before keeps its look too.
    const std::vector<QImage> painted = calendarImages(*w.form);
    const std::vector<QImage> repainted = calendarImages(*before.form);
    for (std::size_t m = 0; m < designed.size(); ++m) {
        const QString name = w.form->calendars()[m]->objectName();
        QVERIFY2(painted[m] == designed[m], qPrintable(name + QStringLiteral(" changed")));
        QVERIFY2(repainted[m] == designed[m],
                 qPrintable(name + QStringLiteral(" of the window painted before changed")));
    }
}

QTEST_MAIN(StylesAndThemesTest)
#include "StylesAndThemesTest.moc"
