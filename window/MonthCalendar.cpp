#include "MonthCalendar.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRawFont>
#include <QResizeEvent>
#include <QStaticText>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace obrin {

namespace {

QDate localToday() {
    return QDate::currentDate();
}

QDate clampToRange(QDate date) {
    return std::clamp(date, MonthCalendar::minimumDate(), MonthCalendar::maximumDate());
}

QDate firstOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

// The circle around today, in the grid and before the today line.
QColor todayMarkColor() {
    return QColor(255, 0, 0);
}

// Air left between a text and the sides of its box.
constexpr int TextAir = 1;

// The glyphs of `text`, shaped once with font fallback, its top left moved to `topLeft`.
QList<QGlyphRun> layOutGlyphs(const QString &text, const QFont &font, QPointF topLeft) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(std::numeric_limits<int>::max() / 2);
    }
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun &run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions) {
            position += topLeft;
        }
        run.setPositions(positions);
    }
    return runs;
}

// Glyphs from many texts joined into one run per font.
class GlyphGatherer {
public:
    void add(const QList<QGlyphRun> &runs, QPointF offset) {
        for (const QGlyphRun &run : runs) {
            Piece &piece = pieceFor(run.rawFont());
            piece.indexes += run.glyphIndexes();
            for (QPointF position : run.positions()) {
                piece.positions.append(position + offset);
            }
        }
    }

    QList<QGlyphRun> runs() const {
        QList<QGlyphRun> result;
        for (const Piece &piece : pieces_) {
            QGlyphRun run;
            run.setRawFont(piece.font);
            run.setGlyphIndexes(piece.indexes);
            run.setPositions(piece.positions);
            result.append(run);
        }
        return result;
    }

private:
    struct Piece {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };

    Piece &pieceFor(const QRawFont &font) {
        for (Piece &piece : pieces_) {
            if (piece.font == font) {
                return piece;
            }
        }
        pieces_.append({font, {}, {}});
        return pieces_.back();
    }

    QList<Piece> pieces_;
};

} // namespace

// Everything that depends on the font, the locale, the size and today, but not on the month:
// rebuilt when one of those changes, read by every paint.
struct MonthCalendar::Look {
    MonthMetrics metrics;
    MonthLayout layout;
    QFont font;
    QFont titleFont;
    std::array<QString, 7> weekdayNames;
    QList<QGlyphRun> weekdayGlyphs; // the seven names in their places
    std::array<QString, 31> dayNumbers;
    // The glyphs of each day number, from the number's top left, kept as plain values so that
    // gathering a page is only copying numbers.
    struct Glyph {
        int font; // in dayFonts
        quint32 index;
        QPointF position;
    };
    std::vector<QRawFont> dayFonts;
    std::array<std::vector<Glyph>, 31> dayGlyphs;
    std::array<int, 31> dayWidths{};
    int dayTextOffset = 0;   // from a cell's top to its text's
    int titleTextOffset = 0; // from the band's top to the title's
    QString todayText;
    QFont todayFont;
    QStaticText todayStaticText;
    QPoint todayPosition;
    QRect todayBox;
    bool todayMark = true;
};

// The day numbers of the page shown, gathered by ink, so that a paint draws them with a few
// glyph runs rather than 42 texts: the days are most of what a year step paints.
struct MonthCalendar::PageGlyphs {
    enum Ink { MonthInk, TrailingInk, SelectedInk, InkCount };
    std::array<QList<QGlyphRun>, InkCount> runs;
};

struct MonthCalendar::Caches {
    // Twelve calendars of one window share one font, size, locale and today, so they share
    // one Look too: building it is most of what a calendar costs at start-up.
    std::shared_ptr<const Look> look;
    PageGlyphs page;
    bool pageValid = false;
    // What a year step leaves alone, above and below the week rows, painted once: the title
    // band with its arrows, the weekday names and the today line. Stacked, top part first.
    QPixmap chrome;
    bool chromeValid = false;
    QStaticText title;
};

MonthCalendar::MonthCalendar(QWidget *parent)
    : QWidget(parent), clock_(localToday), caches_(std::make_unique<Caches>()) {
    // The calendars are no tab stops; a click gives one the keys.
    setFocusPolicy(Qt::ClickFocus);
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    midnight_.setSingleShot(true);
    midnight_.setTimerType(Qt::PreciseTimer);
    connect(&midnight_, &QTimer::timeout, this, &MonthCalendar::updateToday);

    resolveColors();
    today_ = clock_();
    armMidnightTimer();
    date_ = clampToRange(today_);
    applyLocale();
}

MonthCalendar::~MonthCalendar() = default;

QDate MonthCalendar::minimumDate() {
    return QDate(1752, 9, 14);
}
QDate MonthCalendar::maximumDate() {
    return QDate(9999, 12, 31);
}
bool MonthCalendar::isDateInRange(QDate date) {
    return date.isValid() && date >= minimumDate() && date <= maximumDate();
}

QDate MonthCalendar::date() const {
    return date_;
}

void MonthCalendar::setDate(QDate date) {
    // The caller checks the range and reports a refused date itself; the calendar only keeps
    // what it had.
    if (!isDateInRange(date)) {
        return;
    }
    applyDate(date);
}

QDate MonthCalendar::shownMonth() const {
    return grid_.month();
}

CalColors MonthCalendar::calColors() const {
    return colors_;
}

void MonthCalendar::setCalColors(const CalColors &colors) {
    if (colors == colors_) {
        return;
    }
    colors_ = colors;
    resolveColors();
    update();
}

void MonthCalendar::setClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock(localToday);
    updateToday();
}

QDate MonthCalendar::today() const {
    return today_;
}

void MonthCalendar::updateToday() {
    const QDate today = clock_();
    if (today != today_) {
        today_ = today;
        invalidateLook();
        update();
    }
    armMidnightTimer();
}

const MonthGrid &MonthCalendar::grid() const {
    return grid_;
}
const MonthLayout &MonthCalendar::monthLayout() const {
    return look().layout;
}
QString MonthCalendar::titleText() const {
    return titleText_;
}
QString MonthCalendar::todayText() const {
    return look().todayText;
}

QString MonthCalendar::weekdayName(int column) const {
    return column >= 0 && column < MonthGrid::Columns ? look().weekdayNames[column] : QString();
}

QList<MonthCalendar::TextItem> MonthCalendar::textItems() const {
    const Look &l = look();
    QList<TextItem> items;
    items.append({titleText_, l.titleFont, l.layout.titleTextRect});
    for (int c = 0; c < MonthGrid::Columns; ++c) {
        items.append({l.weekdayNames[c], l.font, l.layout.weekdayCells[c]});
    }
    for (int day = 1; day <= 31; ++day) {
        items.append({l.dayNumbers[day - 1], l.font, l.layout.cells.front()});
    }
    items.append({l.todayText, l.todayFont, l.todayBox});
    return items;
}

QSize MonthCalendar::sizeHint() const {
    return MonthLayout::naturalSize(look().metrics);
}
QSize MonthCalendar::minimumSizeHint() const {
    return sizeHint();
}

void MonthCalendar::applyLocale() {
    const QLocale locale = this->locale();
    firstDayOfWeek_ = locale.firstDayOfWeek();
    titleFormat_ = MonthTitleFormat(locale);
    grid_ = MonthGrid(); // the page is laid out again for the new first weekday
    showMonthOf(date_);
    updateAccessibleTexts();
    invalidateLook();
}

void MonthCalendar::showMonthOf(QDate date) {
    const QDate month = firstOfMonth(date);
    if (month == grid_.month()) {
        return;
    }
    grid_ = MonthGrid(month, firstDayOfWeek_);
    titleText_ = titleFormat_.format(month);
    caches_->title.setText(titleText_);
    caches_->pageValid = false;
}

void MonthCalendar::applyDate(QDate date) {
    if (date == date_) {
        return;
    }
    const QDate oldDate = date_;
    const QDate oldMonth = grid_.month();
    date_ = date;
    caches_->pageValid = false;
    showMonthOf(date);
    if (!isVisible()) {
        // Nothing to repaint yet, and no Look to build before the final size is known.
    } else if (grid_.month() == oldMonth) {
        // Only the old and the new selection change within a page.
        update(cellRectOf(oldDate));
        update(cellRectOf(date));
    } else {
        // The weekday names and the today line stay as they are.
        update(0, 0, width(), look().layout.cells.back().bottom() + 1);
    }
    updateAccessibleTexts();
    emit dateChanged(date_);
}

void MonthCalendar::selectDate(QDate date) {
    if (date.isValid()) {
        applyDate(clampToRange(date));
    }
}

void MonthCalendar::scrollMonths(int months) {
    // The selection moves with the page, to the same day of the new month or the month's last
    // day, as the common control moves it when its arrows are clicked. A date and a page that
    // always agree also keep what a screen reader hears (month, selected day) consistent.
    const QDate target = grid_.month().addMonths(months);
    if (!target.isValid() || target > maximumDate() ||
        target.addDays(target.daysInMonth() - 1) < minimumDate()) {
        return;
    }
    selectDate(date_.addMonths(months));
}

void MonthCalendar::updateAccessibleTexts() {
    // QWidget sends NameChanged and DescriptionChanged itself; unchanged texts send nothing.
    if (accessibleName() != titleText_) {
        setAccessibleName(titleText_);
    }
    const QString description = locale().toString(date_, QLocale::LongFormat);
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
}

void MonthCalendar::resolveColors() {
    const QPalette &p = palette();
    auto pick = [](const QColor &set, const QColor &fallback) {
        return set.isValid() ? set : fallback;
    };
    CalColors &c = palette_.cal;
    c.BackColor = pick(colors_.BackColor, p.color(QPalette::Base));
    c.TextColor = pick(colors_.TextColor, p.color(QPalette::Text));
    c.TitleBackColor = pick(colors_.TitleBackColor, p.color(QPalette::Highlight));
    c.TitleTextColor = pick(colors_.TitleTextColor, p.color(QPalette::HighlightedText));
    c.MonthBackColor = pick(colors_.MonthBackColor, p.color(QPalette::Base));
    c.TrailingTextColor = pick(colors_.TrailingTextColor, p.color(QPalette::PlaceholderText));
    caches_->chromeValid = false;
    // The today line stands on BackColor, which has no text colour of its own in the set.
    const QColor text = p.color(QPalette::Text);
    const bool darkBack = c.BackColor.lightness() < 128;
    palette_.footText = (text.lightness() < 128) != darkBack ? text
                        : darkBack                           ? QColor(Qt::white)
                                                             : QColor(Qt::black);
}

void MonthCalendar::invalidateLook() {
    caches_->look.reset();
    caches_->pageValid = false;
    caches_->chromeValid = false;
}

const MonthCalendar::Look &MonthCalendar::look() const {
    if (!caches_->look) {
        caches_->look = sharedLook();
        caches_->title.prepare(QTransform(), caches_->look->titleFont);
    }
    return *caches_->look;
}

std::shared_ptr<const MonthCalendar::Look> MonthCalendar::sharedLook() const {
    // Plain values, not QFont or QLocale, so that nothing of Qt's outlives the application
    // in this static.
    struct Key {
        QString font;
        QSize size;
        QString locale;
        Qt::DayOfWeek firstDayOfWeek;
        QDate today;
        bool operator==(const Key &) const = default;
    };
    static Key lastKey;
    static std::weak_ptr<const Look> last;

    const Key key{font().key(), size(), locale().bcp47Name(), firstDayOfWeek_, today_};
    if (auto look = last.lock(); look && key == lastKey) {
        return look;
    }
    auto look = buildLook();
    lastKey = key;
    last = look;
    return look;
}

std::shared_ptr<const MonthCalendar::Look> MonthCalendar::buildLook() const {
    auto built = std::make_shared<Look>();
    Look &l = *built;
    const QLocale locale = this->locale();
    l.font = font();
    QFont bold = l.font;
    bold.setBold(true);
    const QFontMetrics fm(l.font);
    const QFontMetrics boldFm(bold);

    int widestDay = 0;
    l.dayFonts.clear();
    for (int day = 1; day <= 31; ++day) {
        const QString text = locale.toString(day);
        l.dayNumbers[day - 1] = text;
        l.dayGlyphs[day - 1].clear();
        for (const QGlyphRun &run : layOutGlyphs(text, l.font, QPointF(0, 0))) {
            const QRawFont rawFont = run.rawFont();
            auto font = std::find(l.dayFonts.begin(), l.dayFonts.end(), rawFont);
            if (font == l.dayFonts.end()) {
                font = l.dayFonts.insert(font, rawFont);
            }
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < indexes.size() && g < positions.size(); ++g) {
                l.dayGlyphs[day - 1].push_back(
                    {static_cast<int>(font - l.dayFonts.begin()), indexes[g], positions[g]});
            }
        }
        l.dayWidths[day - 1] = fm.horizontalAdvance(text);
        widestDay = std::max(widestDay, l.dayWidths[day - 1]);
    }
    // A day cell holds its number with half a line of room left for the today circle.
    l.metrics = {fm.height(), boldFm.height(), widestDay + (fm.height() + 1) / 2};
    l.layout = MonthLayout::compute(size(), l.metrics);
    const MonthLayout &layout = l.layout;
    const int cellHeight = layout.cells.front().height();
    l.dayTextOffset = (cellHeight - fm.height()) / 2;

    auto widest = [](const QFontMetrics &metrics, const auto &texts) {
        int width = 0;
        for (const QString &text : texts) {
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        return width;
    };

    // The longest names that fit the columns: "Sun", else "Su", else "S".
    const int columnRoom = layout.weekdayCells.front().width() - 2 * TextAir;
    for (WeekdayStyle style :
         {WeekdayStyle::Short, WeekdayStyle::TwoLetters, WeekdayStyle::Narrow}) {
        l.weekdayNames = weekdayNames(locale, firstDayOfWeek_, style);
        if (widest(fm, l.weekdayNames) <= columnRoom) {
            break;
        }
    }
    GlyphGatherer weekdays;
    for (int c = 0; c < MonthGrid::Columns; ++c) {
        const QRect cell = layout.weekdayCells[c];
        const QPointF topLeft(cell.left() +
                                  (cell.width() - fm.horizontalAdvance(l.weekdayNames[c])) / 2,
                              cell.top() + (cell.height() - fm.height()) / 2);
        weekdays.add(layOutGlyphs(l.weekdayNames[c], l.font, topLeft), QPointF(0, 0));
    }
    l.weekdayGlyphs = weekdays.runs();

    // Bold like the common control's title when every month of a year fits so; otherwise the
    // plain font, so that a long month name never loses letters.
    std::array<QString, 12> titles;
    for (int m = 1; m <= 12; ++m) {
        titles[m - 1] = titleFormat_.format(QDate(2000, m, 1));
    }
    const int titleRoom = layout.titleTextRect.width() - 2 * TextAir;
    l.titleFont = widest(boldFm, titles) <= titleRoom ? bold : l.font;
    l.titleTextOffset = (layout.titleRect.height() - QFontMetrics(l.titleFont).height()) / 2;

    // The today line, bold after its mark if it fits; it gives up the bold, then the mark,
    // before it gives up letters.
    const QString line = todayLine(locale, today_);
    const int markedRoom = layout.todayTextRect.width() - TextAir;
    const int fullRoom = layout.todayRect.width() - 2 * TextAir;
    l.todayText = line;
    if (boldFm.horizontalAdvance(line) <= markedRoom) {
        l.todayFont = bold;
        l.todayMark = true;
    } else if (fm.horizontalAdvance(line) <= markedRoom) {
        l.todayFont = l.font;
        l.todayMark = true;
    } else if (boldFm.horizontalAdvance(line) <= fullRoom) {
        l.todayFont = bold;
        l.todayMark = false;
    } else {
        l.todayFont = l.font;
        l.todayMark = false;
        l.todayText = fm.elidedText(line, Qt::ElideRight, fullRoom);
    }
    const QFontMetrics todayFm(l.todayFont);
    const QRect foot = layout.todayRect;
    const int todayTop = foot.top() + (foot.height() - todayFm.height()) / 2;
    if (l.todayMark) {
        l.todayBox = layout.todayTextRect;
        l.todayPosition = QPoint(l.todayBox.left(), todayTop);
    } else {
        l.todayBox = foot;
        l.todayPosition = QPoint(
            foot.left() + (foot.width() - todayFm.horizontalAdvance(l.todayText)) / 2, todayTop);
    }
    l.todayStaticText.setText(l.todayText);
    l.todayStaticText.setTextFormat(Qt::PlainText);
    l.todayStaticText.prepare(QTransform(), l.todayFont);
    return built;
}

const MonthCalendar::PageGlyphs &MonthCalendar::pageGlyphs() const {
    if (caches_->pageValid) {
        return caches_->page;
    }
    const Look &l = look();
    const std::size_t fonts = l.dayFonts.size();
    std::vector<QList<quint32>> indexes(PageGlyphs::InkCount * fonts);
    std::vector<QList<QPointF>> positions(PageGlyphs::InkCount * fonts);
    const int selected = grid_.cellOf(date_);
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        const QRect box = l.layout.cells[cell];
        const QDate day = grid_.dateAt(cell);
        const int number = day.day() - 1;
        const PageGlyphs::Ink ink = cell == selected ? PageGlyphs::SelectedInk
                                    : grid_.isTrailing(cell) || !isDateInRange(day)
                                        ? PageGlyphs::TrailingInk
                                        : PageGlyphs::MonthInk;
        const QPointF origin(box.left() + (box.width() - l.dayWidths[number]) / 2,
                             box.top() + l.dayTextOffset);
        for (const Look::Glyph &glyph : l.dayGlyphs[number]) {
            const std::size_t slot = ink * fonts + glyph.font;
            if (indexes[slot].isEmpty()) {
                indexes[slot].reserve(2 * MonthGrid::CellCount);
                positions[slot].reserve(2 * MonthGrid::CellCount);
            }
            indexes[slot].append(glyph.index);
            positions[slot].append(origin + glyph.position);
        }
    }
    for (int ink = 0; ink < PageGlyphs::InkCount; ++ink) {
        caches_->page.runs[ink].clear();
        for (std::size_t font = 0; font < fonts; ++font) {
            const std::size_t slot = ink * fonts + font;
            if (indexes[slot].isEmpty()) {
                continue;
            }
            QGlyphRun run;
            run.setRawFont(l.dayFonts[font]);
            run.setGlyphIndexes(indexes[slot]);
            run.setPositions(positions[slot]);
            caches_->page.runs[ink].append(run);
        }
    }
    caches_->pageValid = true;
    return caches_->page;
}

void MonthCalendar::armMidnightTimer() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A little past midnight, so that the clock has surely turned when it is read.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(midnight) + 50, 1, 25 * 60 * 60 * 1000);
    midnight_.start(static_cast<int>(wait));
}

QRect MonthCalendar::cellRectOf(QDate date) const {
    const int cell = grid_.cellOf(date);
    return cell < 0 ? QRect() : look().layout.cells[cell];
}

const QPixmap &MonthCalendar::chrome(qreal pixelRatio) const {
    if (caches_->chromeValid && caches_->chrome.devicePixelRatio() == pixelRatio) {
        return caches_->chrome;
    }
    const MonthLayout &layout = look().layout;
    const int top = layout.cells.front().top();
    const int gridBottom = layout.cells.back().bottom() + 1;
    const QSize size(width(), top + height() - gridBottom);
    caches_->chrome = QPixmap((QSizeF(size) * pixelRatio).toSize());
    caches_->chrome.setDevicePixelRatio(pixelRatio);
    QPainter p(&caches_->chrome);
    paintTop(p);
    p.translate(0, top - gridBottom);
    paintFoot(p);
    caches_->chromeValid = true;
    return caches_->chrome;
}

void MonthCalendar::paintArrow(QPainter &p, const QRect &box, bool back, bool enabled) const {
    const QPointF centre = QRectF(box).center();
    const qreal half = box.height() / 4.0;
    const qreal tip = back ? -half / 2 : half / 2;
    QColor colour = palette_.cal.TitleTextColor;
    if (!enabled) {
        colour.setAlpha(64);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QPointF points[] = {{centre.x() + tip, centre.y()},
                              {centre.x() - tip, centre.y() - half},
                              {centre.x() - tip, centre.y() + half}};
    p.drawPolygon(points, 3);
    p.restore();
}

void MonthCalendar::paintTop(QPainter &p) const {
    const Look &l = look();
    const MonthLayout &layout = l.layout;
    const CalColors &c = palette_.cal;
    const int top = layout.cells.front().top();
    const QRect month = layout.monthRect;

    p.fillRect(QRect(0, 0, width(), month.top()), c.BackColor);
    p.fillRect(QRect(0, month.top(), month.left(), top - month.top()), c.BackColor);
    p.fillRect(
        QRect(month.right() + 1, month.top(), width() - month.right() - 1, top - month.top()),
        c.BackColor);
    p.fillRect(layout.titleRect, c.TitleBackColor);
    p.fillRect(QRect(month.left(), layout.titleRect.bottom() + 1, month.width(),
                     top - layout.titleRect.bottom() - 1),
               c.MonthBackColor);
    paintArrow(p, layout.previousArrow, true, true);
    paintArrow(p, layout.nextArrow, false, true);

    // Weekday names and the rule under them, in the title's colour as the common control has.
    p.setPen(c.TitleBackColor);
    for (const QGlyphRun &run : l.weekdayGlyphs) {
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    p.fillRect(layout.rule, c.TitleBackColor);
}

void MonthCalendar::paintFoot(QPainter &p) const {
    const Look &l = look();
    const MonthLayout &layout = l.layout;
    const int gridBottom = layout.cells.back().bottom() + 1;
    p.fillRect(QRect(0, gridBottom, width(), height() - gridBottom), palette_.cal.BackColor);
    if (l.todayMark) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(todayMarkColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(layout.todayMarkRect).adjusted(3.5, 1.5, -3.5, -1.5));
        p.restore();
    }
    p.setFont(l.todayFont);
    p.setPen(palette_.footText);
    p.drawStaticText(l.todayPosition, l.todayStaticText);
}

void MonthCalendar::paintEvent(QPaintEvent *) {
    const Look &l = look();
    const MonthLayout &layout = l.layout;
    const CalColors &c = palette_.cal;
    QPainter p(this);

    // The chrome at the pixel ratio painted to, which render() into an image may change.
    const qreal ratio = p.paintEngine()->paintDevice()->devicePixelRatio();
    const QPixmap &chromePixmap = chrome(ratio);
    const int top = layout.cells.front().top();
    const int gridBottom = layout.cells.back().bottom() + 1;
    const int footHeight = height() - gridBottom;
    p.drawPixmap(QRectF(0, 0, width(), top), chromePixmap,
                 QRectF(0, 0, width() * ratio, top * ratio));
    p.drawPixmap(QRectF(0, gridBottom, width(), footHeight), chromePixmap,
                 QRectF(0, top * ratio, width() * ratio, footHeight * ratio));

    const QRect month = layout.monthRect;
    const int rows = gridBottom - top;
    p.fillRect(QRect(0, top, month.left(), rows), c.BackColor);
    p.fillRect(QRect(month.right() + 1, top, width() - month.right() - 1, rows), c.BackColor);
    p.fillRect(QRect(month.left(), top, month.width(), rows), c.MonthBackColor);

    // The arrows stay in the chrome; only at the ends of the range does one look disabled.
    const bool canGoBack = grid_.month() > firstOfMonth(minimumDate());
    const bool canGoOn = grid_.month() < firstOfMonth(maximumDate());
    if (!canGoBack) {
        p.fillRect(layout.previousArrow, c.TitleBackColor);
        paintArrow(p, layout.previousArrow, true, false);
    }
    if (!canGoOn) {
        p.fillRect(layout.nextArrow, c.TitleBackColor);
        paintArrow(p, layout.nextArrow, false, false);
    }

    p.setFont(l.titleFont);
    p.setPen(c.TitleTextColor);
    const QRect titleBox = layout.titleTextRect;
    const int titleWidth = static_cast<int>(caches_->title.size().width());
    p.drawStaticText(titleBox.left() + (titleBox.width() - titleWidth) / 2,
                     titleBox.top() + l.titleTextOffset, caches_->title);

    // The days.
    const int selected = grid_.cellOf(date_);
    if (selected >= 0) {
        p.fillRect(layout.cells[selected], c.TitleBackColor);
    }
    const PageGlyphs &days = pageGlyphs();
    const std::array<QColor, PageGlyphs::InkCount> inks{c.TextColor, c.TrailingTextColor,
                                                        c.MonthBackColor};
    for (int ink = 0; ink < PageGlyphs::InkCount; ++ink) {
        p.setPen(inks[ink]);
        for (const QGlyphRun &run : days.runs[ink]) {
            p.drawGlyphRun(QPointF(0, 0), run);
        }
    }
    if (hasFocus() && selected >= 0) {
        p.setPen(QPen(c.MonthBackColor, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(layout.cells[selected].adjusted(0, 0, -1, -1));
    }
    const int todayCell = grid_.cellOf(today_);
    if (todayCell >= 0) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(todayMarkColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(layout.cells[todayCell]).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void MonthCalendar::resizeEvent(QResizeEvent *event) {
    if (event->size() != event->oldSize()) {
        invalidateLook();
    }
    QWidget::resizeEvent(event);
}

void MonthCalendar::changeEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::FontChange:
        invalidateLook();
        updateGeometry();
        update();
        break;
    case QEvent::LocaleChange:
        applyLocale();
        updateGeometry();
        update();
        break;
    case QEvent::PaletteChange:
        resolveColors();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void MonthCalendar::showEvent(QShowEvent *event) {
    // The timer may have slept through midnight with the machine.
    updateToday();
    QWidget::showEvent(event);
}

void MonthCalendar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const MonthHit hit = look().layout.hitTest(event->position().toPoint());
    switch (hit.part) {
    case MonthHit::PreviousArrow:
        scrollMonths(-1);
        break;
    case MonthHit::NextArrow:
        scrollMonths(1);
        break;
    case MonthHit::Day: {
        // A neighbouring month's day brings its month along; days beyond the range are shown
        // but cannot be taken.
        const QDate day = grid_.dateAt(hit.cell);
        if (isDateInRange(day)) {
            applyDate(day);
        }
        break;
    }
    case MonthHit::TodayLine:
        // As in the common control, the today line takes the calendar back to today.
        if (isDateInRange(today_)) {
            applyDate(today_);
        }
        break;
    default:
        break;
    }
    event->accept();
}

void MonthCalendar::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        selectDate(date_.addDays(-1));
        break;
    case Qt::Key_Right:
        selectDate(date_.addDays(1));
        break;
    case Qt::Key_Up:
        selectDate(date_.addDays(-7));
        break;
    case Qt::Key_Down:
        selectDate(date_.addDays(7));
        break;
    case Qt::Key_PageUp:
        scrollMonths(-1);
        break;
    case Qt::Key_PageDown:
        scrollMonths(1);
        break;
    case Qt::Key_Home:
        selectDate(firstOfMonth(date_));
        break;
    case Qt::Key_End:
        selectDate(QDate(date_.year(), date_.month(), date_.daysInMonth()));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MonthCalendar::focusInEvent(QFocusEvent *event) {
    update(cellRectOf(date_));
    QWidget::focusInEvent(event);
}

void MonthCalendar::focusOutEvent(QFocusEvent *event) {
    update(cellRectOf(date_));
    QWidget::focusOutEvent(event);
}

} // namespace obrin
