#pragma once

#include <QDate>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

#include "MonthColours.h"
#include "MonthGlyphs.h"
#include "MonthGrid.h"
#include "MonthLayout.h"
#include "MonthText.h"
#include "design/DesignTable.h"

class QMenu;
class QPixmap;
class QSpinBox;

namespace obrin {

struct MonthLook;
class MonthLookCache;
enum class ArrowState;
class MonthCalendarTestPeer;

// A one-month calendar: a title with scroll arrows, weekday names, six week rows and a today
// line. Setting its date selects that day and shows its month.
//
// One painted widget rather than QCalendarWidget: twelve of these share the window at
// 162 x 143, where the stock widget cuts weekday names and the sixth week, and stepping a year
// must repaint all twelve at once. Everything the paint needs is laid out beforehand.
// How it answers the mouse and keys is the README's "Using it".
class MonthCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)

public:
    // Where today's date comes from; the local clock unless told otherwise.
    using Clock = std::function<QDate()>;

    explicit MonthCalendar(QWidget *parent = nullptr);
    ~MonthCalendar() override;

    // The dates it can show: 14 September 1752 to 31 December 9999.
    static QDate minimumDate();
    static QDate maximumDate();
    static bool isDateInRange(QDate date);

    QDate date() const;
    // Selects `date` and shows its month; a date out of range is ignored.
    void setDate(QDate date);

    // The first day of the month shown.
    QDate shownMonth() const;

    // Its colours, part by part; a desktop colour follows the palette. Until told otherwise,
    // the desktop's colours, as the common control has them.
    design::CalendarColours colours() const;
    void setColours(const design::CalendarColours &colours);

    void setClock(Clock clock);
    QDate today() const;
    // Reads today from the clock again; called at every local midnight.
    void updateToday();

    // Calendars given one cache share the looks they have in common. Each calendar has a cache
    // of its own until it is given one.
    void setLookCache(std::shared_ptr<MonthLookCache> cache);

    // What the calendar writes.
    QString titleText() const;
    QString todayText() const;
    QString weekdayName(int column) const;
    // The parts of the title, in device-independent pixels, a click opens the month menu or the
    // year spin box from.
    QRect titleMonthRect() const;
    QRect titleYearRect() const;

    // The page and its parts, for what reads the calendar rather than sees it (assistive
    // technology). Cells are numbered 0 to 41 row by row, columns 0 to 6; places are in the
    // calendar's device-independent pixels, an empty rectangle for a part there is not.
    // The date in `cell` of the page shown now, and where the page shows `date` (or -1).
    QDate dateAt(int cell) const;
    int cellOf(QDate date) const;
    // The day of the week a column shows.
    Qt::DayOfWeek dayOfWeekAt(int column) const;
    // Where a day's cell is painted, and a weekday name above its column.
    QRect cellRect(int cell) const;
    QRect weekdayRect(int column) const;
    // The title's arrows, MonthHit::PreviousArrow and MonthHit::NextArrow: where each is
    // painted, whether the range lets it go a month further its way, what a click on it does (a
    // month back or on) and its name ("Previous month", "Next month").
    QRect arrowRect(MonthHit::Part arrow) const;
    bool arrowCanScroll(MonthHit::Part arrow) const;
    void scrollByArrow(MonthHit::Part arrow);
    QString arrowName(MonthHit::Part arrow) const;

    // How long a held arrow waits between two months.
    static constexpr int ArrowRepeatMs = 350;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void showMonthMenu();
    void showYearSpinBox();
    void goToToday();

signals:
    void dateChanged(QDate date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tests read the page, the layout and the mouse's state through it. The pop-ups need no
    // peer: they are children named "monthMenu", "todayMenu" and "yearSpinBox".
    friend class MonthCalendarTestPeer;
    struct Caches; // the look, the page's glyphs and the pixels painted once

    void applyLocale();
    void showMonthOf(QDate date);
    void applyDate(QDate date);
    void selectDate(QDate date);
    void scrollMonths(int months);
    void showMonth(int year, int month);
    void updateAccessibleTexts();
    // Tells assistive technology that the selected day's cell is now the current one.
    void announceSelectedDay();
    void resolveColors();
    void invalidateLook();
    const MonthLook &look() const;
    const PageGlyphs &pageGlyphs() const;
    const QPixmap &still(qreal pixelRatio) const;
    ArrowState arrowState(MonthHit::Part arrow) const;
    // The cell that looks selected: the one the pointer holds, else the date's; -1 for none.
    int selectedCell() const;
    void armMidnightTimer();
    QRect cellRectOf(QDate date) const;
    // The month's part of the title and the year's.
    std::pair<QRect, QRect> titleFields() const;
    void trackTo(int cell);
    void holdArrow(MonthHit::Part arrow);
    void repeatArrow();
    void closeYearSpinBox();
    void showTodayMenu(QPoint globalAt);
    void dropMenus();

    QDate date_;
    design::CalendarColours colours_ = design::kDesktopCalendarColours;
    // The colours actually painted: the desktop colours among them as the palette has them.
    MonthColours painted_;
    Clock clock_;
    QDate today_;
    QTimer midnight_{this};

    Qt::DayOfWeek firstDayOfWeek_ = Qt::Sunday;
    MonthTitleFormat titleFormat_;
    MonthGrid grid_;
    QString titleText_;
    std::shared_ptr<MonthLookCache> lookCache_;
    // Rebuilt on demand, from const functions too: a cache of what the state above gives.
    std::unique_ptr<Caches> caches_;

    // What the mouse is doing; the menus, the spin box and the timer are made on first use.
    // trackCell_ is the day the button went down on and the pointer is on now, while it is
    // held, else -1; heldArrow_ the arrow held down, which looks pressed while the pointer is
    // on it.
    int trackCell_ = -1;
    MonthHit::Part heldArrow_ = MonthHit::Nothing;
    bool pointerOnArrow_ = false;
    // A touchpad turns the wheel by parts of a notch; they add up to whole months.
    int wheelRemainder_ = 0;
    QTimer *arrowRepeat_ = nullptr;
    QMenu *monthMenu_ = nullptr;
    QMenu *todayMenu_ = nullptr;
    QSpinBox *yearSpin_ = nullptr;
};

} // namespace obrin
