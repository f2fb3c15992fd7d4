#include "MonthCalendar.h"

#include <QAccessible>
#include <QDateTime>
#include <QFocusEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "MonthCalendar_p.h"
#include "MonthLook.h"
#include "MonthLookCache.h"
#include "MonthPainter.h"
#include "fonts/ScriptFaces.h"

namespace obrin {

// The painted calendar is the design's: one month with today circled and named at its foot, a
// single selected day, no week numbers. A design asking for another needs that drawn first.
static_assert(design::kCalendarSettings.todayCircle && design::kCalendarSettings.todayLine &&
                  !design::kCalendarSettings.multiSelect && !design::kCalendarSettings.weekNumbers,
              "the painted month calendar draws only the design's own settings");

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

} // namespace

MonthCalendarPrivate::MonthCalendarPrivate(MonthCalendar *calendar)
    : q(calendar), clock(localToday), midnight(calendar) {}

MonthCalendarPrivate::~MonthCalendarPrivate() = default;

MonthCalendar::MonthCalendar(QWidget *parent)
    : QWidget(parent), d(std::make_unique<MonthCalendarPrivate>(this)) {
    // The calendars are no tab stops; a click gives one the keys.
    setFocusPolicy(Qt::ClickFocus);
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->midnight.setSingleShot(true);
    d->midnight.setTimerType(Qt::PreciseTimer);
    connect(&d->midnight, &QTimer::timeout, this, &MonthCalendar::updateToday);

    d->resolveColours();
    d->today = d->clock();
    d->armMidnightTimer();
    d->date = clampToRange(d->today);
    d->applyLocale();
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
    return d->date;
}

void MonthCalendar::setDate(QDate date) {
    // The caller checks the range and reports a refused date itself; the calendar only keeps
    // what it had.
    if (!isDateInRange(date)) {
        return;
    }
    d->applyDate(date);
}

QDate MonthCalendar::shownMonth() const {
    return d->grid.month();
}

void MonthCalendar::setColours(const design::CalendarColours &colours) {
    if (colours == d->colours) {
        return;
    }
    d->colours = colours;
    d->resolveColours();
    update();
}

void MonthCalendar::setClock(Clock clock) {
    d->clock = clock ? std::move(clock) : Clock(localToday);
    updateToday();
}

QDate MonthCalendar::today() const {
    return d->today;
}

void MonthCalendar::updateToday() {
    const QDate today = d->clock();
    if (today != d->today) {
        d->today = today;
        d->invalidateLook();
        update();
    }
    d->armMidnightTimer();
}

QString MonthCalendar::titleText() const {
    return d->titleText;
}
QString MonthCalendar::todayText() const {
    return d->look().todayText;
}

QString MonthCalendar::weekdayName(int column) const {
    return column >= 0 && column < Columns ? d->look().weekdayNames[column] : QString();
}

std::pair<QRect, QRect> MonthCalendarPrivate::titleFields() {
    // The title split where its second field starts, each part as high as the band: the first
    // part holds the first field and what parts it from the second ("December ", "2026年").
    const MonthTitleFormat::Split split = titleFormat.split(grid.month());
    const QRect box = MonthPainter::titleBox(look(), title);
    const int left = box.left();
    const int right = left + box.width();
    const int firstWidth = textAdvance(titleText.left(split.secondAt), look().font);
    // A right-to-left script writes the first field at the right: "ינואר 2026" has its year on
    // the left, where a click must open the year's spin box.
    const bool rightToLeft = titleText.isRightToLeft();
    const int middle = rightToLeft ? right - firstWidth : left + firstWidth;
    const QRect leftPart(left, box.top(), middle - left, box.height());
    const QRect rightPart(middle, box.top(), right - middle, box.height());
    const QRect first = rightToLeft ? rightPart : leftPart;
    const QRect second = rightToLeft ? leftPart : rightPart;
    return split.yearFirst ? std::pair(second, first) : std::pair(first, second);
}

QRect MonthCalendar::titleMonthRect() const {
    return d->titleFields().first;
}

QRect MonthCalendar::titleYearRect() const {
    return d->titleFields().second;
}

QSize MonthCalendar::sizeHint() const {
    return MonthLayout::naturalSize(d->look().metrics);
}
QSize MonthCalendar::minimumSizeHint() const {
    return sizeHint();
}

void MonthCalendarPrivate::applyLocale() {
    const QLocale locale = q->locale();
    firstDayOfWeek = locale.firstDayOfWeek();
    titleFormat = MonthTitleFormat(locale);
    grid = MonthGrid(); // the page is laid out again for the new first weekday
    showMonthOf(date);
    updateAccessibleTexts();
    invalidateLook();
    dropMenus();
}

void MonthCalendarPrivate::showMonthOf(QDate date) {
    const QDate month = firstOfMonth(date);
    if (month == grid.month()) {
        return;
    }
    grid = MonthGrid(month, firstDayOfWeek);
    titleText = titleFormat.format(month);
    prepareWithFaces(title, titleText, q->font());
    pageValid = false;
}

void MonthCalendarPrivate::applyDate(QDate newDate) {
    if (newDate == date) {
        return;
    }
    const QDate oldDate = date;
    const QDate oldMonth = grid.month();
    date = newDate;
    pageValid = false;
    showMonthOf(newDate);
    if (!q->isVisible()) {
        // Nothing to repaint yet, and no look to build before the final size is known.
    } else if (grid.month() == oldMonth) {
        // Only the old and the new selection change within a page.
        q->update(cellRectOf(oldDate));
        q->update(cellRectOf(newDate));
    } else {
        // The weekday names and the today line stay as they are.
        q->update(0, 0, q->width(), look().layout.gridBottom);
    }
    updateAccessibleTexts();
    announceSelectedDay();
    emit q->dateChanged(date);
}

void MonthCalendarPrivate::selectDate(QDate newDate) {
    if (newDate.isValid()) {
        applyDate(clampToRange(newDate));
    }
}

void MonthCalendarPrivate::scrollMonths(int months) {
    // The selection moves with the page, to the same day of the new month or the month's last
    // day, as the common control moves it when its arrows are clicked. A date and a page that
    // always agree also keep what a screen reader hears (month, selected day) consistent.
    const QDate target = grid.month().addMonths(months);
    if (!target.isValid() || target > MonthCalendar::maximumDate() ||
        target.addDays(target.daysInMonth() - 1) < MonthCalendar::minimumDate()) {
        return;
    }
    selectDate(date.addMonths(months));
}

void MonthCalendarPrivate::showMonth(int year, int month) {
    // The selected day keeps its number, or the month's last day when the month is shorter.
    const QDate first(year, month, 1);
    if (!first.isValid()) {
        return;
    }
    selectDate(QDate(year, month, std::min(date.day(), first.daysInMonth())));
}

void MonthCalendar::goToToday() {
    if (isDateInRange(d->today)) {
        d->applyDate(d->today);
    }
}

void MonthCalendarPrivate::updateAccessibleTexts() {
    // QWidget sends NameChanged and DescriptionChanged itself; unchanged texts send nothing.
    if (q->accessibleName() != titleText) {
        q->setAccessibleName(titleText);
    }
    const QString description = q->locale().toString(date, QLocale::LongFormat);
    if (q->accessibleDescription() != description) {
        q->setAccessibleDescription(description);
    }
}

void MonthCalendarPrivate::announceSelectedDay() {
    // With no assistive technology listening, the event would go nowhere: ask for no interface.
    if (!QAccessible::isActive() || !q->hasFocus()) {
        return;
    }
    // The calendar's interface, whoever installed it, names the selected day's cell as its
    // focused part while the calendar has the keys. Qt's own names the calendar itself: it has
    // no cells to tell of.
    QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(q);
    QAccessibleInterface *cell = calendar ? calendar->focusChild() : nullptr;
    if (cell && cell != calendar) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void MonthCalendarPrivate::resolveColours() {
    painted = paletteColours(colours, q->palette());
    stillValid = false;
}

void MonthCalendarPrivate::invalidateLook() {
    // The look in use stays until the next is fetched: when nothing it depends on has really
    // changed (a font set again to the same), the cache gives it back instead of building one.
    lookStale = true;
}

const MonthLook &MonthCalendarPrivate::look() {
    // A hidden widget hears of a new size only when it is shown; the look must fit it before.
    if (!cachedLook || lookStale || lookSize != q->size()) {
        auto fetched = MonthLookCache::shared().look(q->font(), q->locale(), q->size(), today,
                                                     q->layoutDirection());
        lookStale = false;
        lookSize = q->size();
        if (fetched != cachedLook) {
            cachedLook = std::move(fetched);
            prepareWithFaces(title, titleText, cachedLook->font);
            pageValid = false;
            stillValid = false;
        }
    }
    return *cachedLook;
}

const PageGlyphs &MonthCalendarPrivate::pageGlyphs() {
    const MonthLook &l = look();
    if (pageValid) {
        return page;
    }
    const int selected = selectedCell();
    std::array<DayInk, MonthGrid::CellCount> inks{};
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        inks[cell] = cell == selected ? DayInk::Selected
                     : grid.isTrailing(cell) || !MonthCalendar::isDateInRange(grid.dateAt(cell))
                         ? DayInk::Trailing
                         : DayInk::Month;
    }
    page = gatherPage(l.days, l.layout, grid, inks, l.dayTextOffset);
    pageValid = true;
    return page;
}

void MonthCalendarPrivate::armMidnightTimer() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnightAt(now.date().addDays(1), QTime(0, 0));
    // A little past midnight, so that the clock has surely turned when it is read.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(midnightAt) + 50, 1, 25 * 60 * 60 * 1000);
    midnight.start(static_cast<int>(wait));
}

QRect MonthCalendarPrivate::cellRectOf(QDate day) {
    const int cell = grid.cellOf(day);
    return cell < 0 ? QRect() : look().layout.cells[cell];
}

QDate MonthCalendar::dateAt(int cell) const {
    return d->grid.dateAt(cell);
}

int MonthCalendar::cellOf(QDate date) const {
    return d->grid.cellOf(date);
}

Qt::DayOfWeek MonthCalendar::dayOfWeekAt(int column) const {
    return d->grid.dayOfWeekAt(column);
}

QRect MonthCalendar::cellRect(int cell) const {
    return cell >= 0 && cell < CellCount ? d->look().layout.cells[cell] : QRect();
}

QRect MonthCalendar::weekdayRect(int column) const {
    return column >= 0 && column < Columns ? d->look().layout.weekdayCells[column] : QRect();
}

QRect MonthCalendarPrivate::arrowRect(Arrow arrow) {
    const MonthLayout &layout = look().layout;
    return arrow == Arrow::Previous ? layout.previousArrow : layout.nextArrow;
}

QRect MonthCalendar::arrowRect(Arrow arrow) const {
    return d->arrowRect(arrow);
}

int MonthCalendarPrivate::selectedCell() const {
    return trackCell >= 0 ? trackCell : grid.cellOf(date);
}

ArrowState MonthCalendarPrivate::arrowState(Arrow arrow) {
    // Held with the pointer on it, an arrow looks pressed even at the end of the range, as a
    // pushed scroll button does; otherwise only there does it look disabled.
    if (heldArrow == arrow && pointerOnArrow) {
        return ArrowState::Pressed;
    }
    return q->arrowCanScroll(arrow) ? ArrowState::Normal : ArrowState::Disabled;
}

bool MonthCalendar::arrowCanScroll(Arrow arrow) const {
    const QDate month = d->grid.month();
    return arrow == Arrow::Previous ? month > firstOfMonth(minimumDate())
                                    : month < firstOfMonth(maximumDate());
}

void MonthCalendar::scrollByArrow(Arrow arrow) {
    const int months = design::kCalendarSettings.scrollMonths;
    d->scrollMonths(arrow == Arrow::Previous ? -months : months);
}

QString MonthCalendar::arrowName(Arrow arrow) const {
    return arrow == Arrow::Previous ? tr("Previous month") : tr("Next month");
}

const QPixmap &MonthCalendarPrivate::still(qreal pixelRatio) {
    const MonthLook &l = look();
    if (!stillValid || stillPixmap.devicePixelRatio() != pixelRatio) {
        stillPixmap = MonthPainter::paintStill(l, painted, pixelRatio);
        stillValid = true;
    }
    return stillPixmap;
}

void MonthCalendar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const MonthPainter painter(p, d->look(), d->painted);
    const TitleArrows arrows{d->arrowState(Arrow::Previous), d->arrowState(Arrow::Next)};
    // The still parts at the pixel ratio painted to, which render() into an image may change.
    // At a fractional ratio (a desktop at 125 % or 150 %) the calendar's own place does not fall
    // on whole screen pixels, and a copied picture lands a pixel off what is painted anew beside
    // it: there every part is painted anew, on the same grid.
    const qreal ratio = p.paintEngine()->paintDevice()->devicePixelRatio();
    if (ratio == std::round(ratio)) {
        painter.drawStill(d->still(ratio));
        painter.paintGridBackground();
        painter.paintArrowsOverStill(arrows);
    } else {
        painter.paintFrame();
        painter.paintArrows(arrows);
        painter.paintWeekdayHeader();
        painter.paintTodayLine();
        painter.paintGridBackground();
    }
    painter.paintTitle(d->title);
    painter.paintDays(d->pageGlyphs(), {d->selectedCell(), hasFocus() ? SelectionFocus::Focused
                                                                      : SelectionFocus::Unfocused});
    painter.paintTodayRing(d->grid.cellOf(d->today));
}

void MonthCalendar::resizeEvent(QResizeEvent *event) {
    if (event->size() != event->oldSize()) {
        d->invalidateLook();
    }
    QWidget::resizeEvent(event);
}

void MonthCalendar::changeEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::FontChange:
        d->invalidateLook();
        updateGeometry();
        update();
        break;
    case QEvent::LocaleChange:
        d->applyLocale();
        updateGeometry();
        update();
        break;
    case QEvent::LanguageChange:
        // A catalogue was installed or removed: the today line and the menus are in the old
        // language.
        d->invalidateLook();
        d->dropMenus();
        update();
        break;
    case QEvent::PaletteChange:
        d->resolveColours();
        update();
        break;
    case QEvent::LayoutDirectionChange:
        d->invalidateLook();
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

void MonthCalendar::focusInEvent(QFocusEvent *event) {
    update(d->cellRectOf(d->date));
    QWidget::focusInEvent(event);
}

void MonthCalendar::focusOutEvent(QFocusEvent *event) {
    update(d->cellRectOf(d->date));
    QWidget::focusOutEvent(event);
}

} // namespace obrin
