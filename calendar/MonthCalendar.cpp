#include "MonthCalendar.h"

#include <QAccessible>
#include <QDateTime>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>
#include <QStaticText>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "DesignColour.h"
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

struct MonthCalendar::Caches {
    std::shared_ptr<const MonthLook> look;
    bool lookStale = false; // something it was built from may have changed
    QSize lookSize;         // the size it was built for
    PageGlyphs page;
    bool pageValid = false;
    // What a year step leaves alone, above and below the week rows, painted once: the title
    // band with its arrows, the weekday names and the today line.
    QPixmap still;
    bool stillValid = false;
    QStaticText title;
};

MonthCalendar::MonthCalendar(QWidget *parent)
    : QWidget(parent), clock_(localToday), lookCache_(std::make_shared<MonthLookCache>()),
      caches_(std::make_unique<Caches>()) {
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

design::CalendarColours MonthCalendar::colours() const {
    return colours_;
}

void MonthCalendar::setColours(const design::CalendarColours &colours) {
    if (colours == colours_) {
        return;
    }
    colours_ = colours;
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

void MonthCalendar::setLookCache(std::shared_ptr<MonthLookCache> cache) {
    lookCache_ = cache ? std::move(cache) : std::make_shared<MonthLookCache>();
    invalidateLook();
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

std::pair<QRect, QRect> MonthCalendar::titleFields() const {
    // The title split where its second field starts, each part as high as the band: the first
    // part holds the first field and what parts it from the second ("December ", "2026年").
    const MonthTitleFormat::Split split = titleFormat_.split(grid_.month());
    const QRect title = MonthPainter::titleBox(look(), caches_->title);
    const int left = title.left();
    const int right = left + title.width();
    const int firstWidth = textAdvance(titleText_.left(split.secondAt), look().font);
    // A right-to-left script writes the first field at the right: "ינואר 2026" has its year on
    // the left, where a click must open the year's spin box.
    const bool rightToLeft = titleText_.isRightToLeft();
    const int middle = rightToLeft ? right - firstWidth : left + firstWidth;
    const QRect leftPart(left, title.top(), middle - left, title.height());
    const QRect rightPart(middle, title.top(), right - middle, title.height());
    const QRect first = rightToLeft ? rightPart : leftPart;
    const QRect second = rightToLeft ? leftPart : rightPart;
    return split.yearFirst ? std::pair(second, first) : std::pair(first, second);
}

QRect MonthCalendar::titleMonthRect() const {
    return titleFields().first;
}

QRect MonthCalendar::titleYearRect() const {
    return titleFields().second;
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
    dropMenus();
}

void MonthCalendar::showMonthOf(QDate date) {
    const QDate month = firstOfMonth(date);
    if (month == grid_.month()) {
        return;
    }
    grid_ = MonthGrid(month, firstDayOfWeek_);
    titleText_ = titleFormat_.format(month);
    prepareWithFaces(caches_->title, titleText_, font());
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
        // Nothing to repaint yet, and no look to build before the final size is known.
    } else if (grid_.month() == oldMonth) {
        // Only the old and the new selection change within a page.
        update(cellRectOf(oldDate));
        update(cellRectOf(date));
    } else {
        // The weekday names and the today line stay as they are.
        update(0, 0, width(), look().layout.gridBottom);
    }
    updateAccessibleTexts();
    announceSelectedDay();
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

void MonthCalendar::showMonth(int year, int month) {
    // The selected day keeps its number, or the month's last day when the month is shorter.
    const QDate first(year, month, 1);
    if (!first.isValid()) {
        return;
    }
    selectDate(QDate(year, month, std::min(date_.day(), first.daysInMonth())));
}

void MonthCalendar::goToToday() {
    if (isDateInRange(today_)) {
        applyDate(today_);
    }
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

void MonthCalendar::announceSelectedDay() {
    // With no assistive technology listening, the event would go nowhere: ask for no interface.
    if (!QAccessible::isActive() || !hasFocus()) {
        return;
    }
    // The calendar's interface, whoever installed it, names the selected day's cell as its
    // focused part while the calendar has the keys. Qt's own names the calendar itself: it has
    // no cells to tell of.
    QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface *cell = calendar ? calendar->focusChild() : nullptr;
    if (cell && cell != calendar) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void MonthCalendar::resolveColors() {
    const QPalette &p = palette();
    const design::CalendarColours &c = colours_;
    painted_ = {design::toQColor(c.back, p),      design::toQColor(c.text, p),
                design::toQColor(c.titleBack, p), design::toQColor(c.titleText, p),
                design::toQColor(c.monthBack, p), design::toQColor(c.trailingText, p),
                design::toQColor(c.todayRing, p)};
    caches_->stillValid = false;
}

void MonthCalendar::invalidateLook() {
    // The look in use stays until the next is fetched: when nothing it depends on has really
    // changed (a font set again to the same), the cache gives it back instead of building one.
    caches_->lookStale = true;
}

const MonthLook &MonthCalendar::look() const {
    // A hidden widget hears of a new size only when it is shown; the look must fit it before.
    if (!caches_->look || caches_->lookStale || caches_->lookSize != size()) {
        auto look = lookCache_->look(font(), locale(), size(), today_, layoutDirection());
        caches_->lookStale = false;
        caches_->lookSize = size();
        if (look != caches_->look) {
            caches_->look = std::move(look);
            prepareWithFaces(caches_->title, titleText_, caches_->look->font);
            caches_->pageValid = false;
            caches_->stillValid = false;
        }
    }
    return *caches_->look;
}

const PageGlyphs &MonthCalendar::pageGlyphs() const {
    const MonthLook &l = look();
    if (caches_->pageValid) {
        return caches_->page;
    }
    const int selected = selectedCell();
    std::array<DayInk, MonthGrid::CellCount> inks{};
    for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
        inks[cell] = cell == selected ? DayInk::Selected
                     : grid_.isTrailing(cell) || !isDateInRange(grid_.dateAt(cell))
                         ? DayInk::Trailing
                         : DayInk::Month;
    }
    caches_->page = gatherPage(l.days, l.layout, grid_, inks, l.dayTextOffset);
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

QDate MonthCalendar::dateAt(int cell) const {
    return grid_.dateAt(cell);
}

int MonthCalendar::cellOf(QDate date) const {
    return grid_.cellOf(date);
}

Qt::DayOfWeek MonthCalendar::dayOfWeekAt(int column) const {
    return grid_.dayOfWeekAt(column);
}

QRect MonthCalendar::cellRect(int cell) const {
    return cell >= 0 && cell < MonthGrid::CellCount ? look().layout.cells[cell] : QRect();
}

QRect MonthCalendar::weekdayRect(int column) const {
    return column >= 0 && column < MonthGrid::Columns ? look().layout.weekdayCells[column]
                                                      : QRect();
}

QRect MonthCalendar::arrowRect(MonthHit::Part arrow) const {
    const MonthLayout &layout = look().layout;
    switch (arrow) {
    case MonthHit::PreviousArrow:
        return layout.previousArrow;
    case MonthHit::NextArrow:
        return layout.nextArrow;
    default:
        return {};
    }
}

int MonthCalendar::selectedCell() const {
    return trackCell_ >= 0 ? trackCell_ : grid_.cellOf(date_);
}

ArrowState MonthCalendar::arrowState(MonthHit::Part arrow) const {
    // Held with the pointer on it, an arrow looks pressed even at the end of the range, as a
    // pushed scroll button does; otherwise only there does it look disabled.
    if (heldArrow_ == arrow && pointerOnArrow_) {
        return ArrowState::Pressed;
    }
    return arrowCanScroll(arrow) ? ArrowState::Normal : ArrowState::Disabled;
}

bool MonthCalendar::arrowCanScroll(MonthHit::Part arrow) const {
    const QDate month = grid_.month();
    return arrow == MonthHit::PreviousArrow ? month > firstOfMonth(minimumDate())
                                            : month < firstOfMonth(maximumDate());
}

void MonthCalendar::scrollByArrow(MonthHit::Part arrow) {
    const int months = design::kCalendarSettings.scrollMonths;
    scrollMonths(arrow == MonthHit::PreviousArrow ? -months : months);
}

QString MonthCalendar::arrowName(MonthHit::Part arrow) const {
    return arrow == MonthHit::PreviousArrow ? tr("Previous month") : tr("Next month");
}

const QPixmap &MonthCalendar::still(qreal pixelRatio) const {
    const MonthLook &l = look();
    if (!caches_->stillValid || caches_->still.devicePixelRatio() != pixelRatio) {
        caches_->still = MonthPainter::paintStill(l, painted_, pixelRatio);
        caches_->stillValid = true;
    }
    return caches_->still;
}

void MonthCalendar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const MonthPainter painter(p, look(), painted_);
    const TitleArrows arrows{arrowState(MonthHit::PreviousArrow), arrowState(MonthHit::NextArrow)};
    // The still parts at the pixel ratio painted to, which render() into an image may change.
    // At a fractional ratio (a desktop at 125 % or 150 %) the calendar's own place does not fall
    // on whole screen pixels, and a copied picture lands a pixel off what is painted anew beside
    // it: there every part is painted anew, on the same grid.
    const qreal ratio = p.paintEngine()->paintDevice()->devicePixelRatio();
    if (ratio == std::round(ratio)) {
        painter.drawStill(still(ratio));
        painter.paintGridBackground();
        painter.paintArrowsOverStill(arrows);
    } else {
        painter.paintFrame();
        painter.paintArrows(arrows);
        painter.paintWeekdayHeader();
        painter.paintTodayLine();
        painter.paintGridBackground();
    }
    painter.paintTitle(caches_->title);
    painter.paintDays(pageGlyphs(), {selectedCell(), hasFocus() ? SelectionFocus::Focused
                                                                : SelectionFocus::Unfocused});
    painter.paintTodayRing(grid_.cellOf(today_));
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
    case QEvent::LanguageChange:
        // A catalogue was installed or removed: the today line and the menus are in the old
        // language.
        invalidateLook();
        dropMenus();
        update();
        break;
    case QEvent::PaletteChange:
        resolveColors();
        update();
        break;
    case QEvent::LayoutDirectionChange:
        invalidateLook();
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

void MonthCalendar::trackTo(int cell) {
    if (cell == trackCell_) {
        return;
    }
    const MonthLayout &layout = look().layout;
    for (int old : {trackCell_, grid_.cellOf(date_)}) {
        if (old >= 0) {
            update(layout.cells[old]);
        }
    }
    trackCell_ = cell;
    caches_->pageValid = false;
    if (cell >= 0) {
        update(layout.cells[cell]);
    } else if (const int selected = grid_.cellOf(date_); selected >= 0) {
        update(layout.cells[selected]);
    }
}

void MonthCalendar::holdArrow(MonthHit::Part arrow) {
    if (arrow == heldArrow_) {
        return;
    }
    const MonthLayout &layout = look().layout;
    update(layout.previousArrow);
    update(layout.nextArrow);
    heldArrow_ = arrow;
    pointerOnArrow_ = arrow != MonthHit::Nothing;
    if (arrow == MonthHit::Nothing) {
        if (arrowRepeat_) {
            arrowRepeat_->stop();
        }
        return;
    }
    if (!arrowRepeat_) {
        arrowRepeat_ = new QTimer(this);
        arrowRepeat_->setInterval(ArrowRepeatMs);
        connect(arrowRepeat_, &QTimer::timeout, this, &MonthCalendar::repeatArrow);
    }
    scrollByArrow(arrow);
    arrowRepeat_->start();
}

void MonthCalendar::repeatArrow() {
    // A release that never came (the pointer taken by another window) lets the arrow go.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        holdArrow(MonthHit::Nothing);
        return;
    }
    // The arrow goes on only while the pointer stays on it, as a held button does.
    if (heldArrow_ == MonthHit::Nothing || !pointerOnArrow_) {
        return;
    }
    scrollByArrow(heldArrow_);
}

void MonthCalendar::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::RightButton) {
        closeYearSpinBox();
        showTodayMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    closeYearSpinBox();
    const QPoint point = event->position().toPoint();
    const MonthHit hit = look().layout.hitTest(point);
    switch (hit.part) {
    case MonthHit::PreviousArrow:
    case MonthHit::NextArrow:
        holdArrow(hit.part);
        break;
    case MonthHit::Title:
        if (titleMonthRect().contains(point)) {
            showMonthMenu();
        } else if (titleYearRect().contains(point)) {
            showYearSpinBox();
        }
        break;
    case MonthHit::Day:
        // The day is taken when the button is let go.
        trackTo(hit.cell);
        break;
    case MonthHit::TodayLine:
        // As in the common control, the today line takes the calendar back to today.
        goToToday();
        break;
    default:
        break;
    }
    event->accept();
}

void MonthCalendar::mouseMoveEvent(QMouseEvent *event) {
    if (heldArrow_ != MonthHit::Nothing) {
        const MonthHit hit = look().layout.hitTest(event->position().toPoint());
        if (pointerOnArrow_ != (hit.part == heldArrow_)) {
            pointerOnArrow_ = !pointerOnArrow_;
            update(heldArrow_ == MonthHit::PreviousArrow ? look().layout.previousArrow
                                                         : look().layout.nextArrow);
        }
    }
    if (trackCell_ >= 0) {
        // The selection follows the pointer over the days, and stays where it last was when
        // the pointer leaves them.
        const MonthHit hit = look().layout.hitTest(event->position().toPoint());
        if (hit.part == MonthHit::Day) {
            trackTo(hit.cell);
        }
    }
    event->accept();
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    holdArrow(MonthHit::Nothing);
    if (trackCell_ >= 0) {
        // A neighbouring month's day brings its month along; days beyond the range are shown
        // but cannot be taken.
        const QDate day = grid_.dateAt(trackCell_);
        trackTo(-1);
        if (isDateInRange(day)) {
            applyDate(day);
        }
    }
    event->accept();
}

void MonthCalendar::wheelEvent(QWheelEvent *event) {
    // A notch scrolls a month as a click on an arrow does, away from the user to the months
    // before, as Qt's own calendar and the Windows program's calendars have it.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) {
        scrollMonths(-notches * design::kCalendarSettings.scrollMonths);
    }
    event->accept();
}

void MonthCalendar::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        if (event->key() == Qt::Key_Down) {
            showMonthMenu();
        } else {
            showYearSpinBox();
        }
        event->accept();
        return;
    }
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
        // The other key of context menus, beside the menu key.
        showTodayMenu(mapToGlobal(cellRectOf(date_).center()));
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Left and Right go the way they point on the page: right to left, the next day is on the
    // left.
    const int towardsRight = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        selectDate(date_.addDays(-towardsRight));
        break;
    case Qt::Key_Right:
        selectDate(date_.addDays(towardsRight));
        break;
    case Qt::Key_Up:
        selectDate(date_.addDays(-7));
        break;
    case Qt::Key_Down:
        selectDate(date_.addDays(7));
        break;
    case Qt::Key_PageUp:
        scrollMonths(-design::kCalendarSettings.scrollMonths);
        break;
    case Qt::Key_PageDown:
        scrollMonths(design::kCalendarSettings.scrollMonths);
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
