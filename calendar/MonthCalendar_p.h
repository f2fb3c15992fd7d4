#pragma once

// What a MonthCalendar keeps behind its public face. Only calendar/ includes this.

#include <QDate>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

#include "MonthCalendar.h"
#include "MonthColours.h"
#include "MonthGlyphs.h"
#include "MonthGrid.h"
#include "MonthLayout.h"
#include "MonthText.h"

class QMenu;
class QSpinBox;

namespace obrin {

struct MonthLook;
enum class ArrowState;

class MonthCalendarPrivate {
public:
    using Arrow = MonthCalendar::Arrow;

    explicit MonthCalendarPrivate(MonthCalendar *calendar);
    ~MonthCalendarPrivate();

    // The date, the page and today (MonthCalendar.cpp).
    void applyLocale();
    void showMonthOf(QDate date);
    void applyDate(QDate date);
    void selectDate(QDate date);
    void scrollMonths(int months);
    void showMonth(int year, int month);
    void updateAccessibleTexts();
    // Tells assistive technology that the selected day's cell is now the current one.
    void announceSelectedDay();
    void armMidnightTimer();

    // The look and what is painted from it (MonthCalendar.cpp).
    void resolveColours();
    void invalidateLook();
    const MonthLook &look();
    const PageGlyphs &pageGlyphs();
    const QPixmap &still(qreal pixelRatio);
    ArrowState arrowState(Arrow arrow);
    QRect arrowRect(Arrow arrow);
    // The cell that looks selected: the one the pointer holds, else the date's; -1 for none.
    int selectedCell() const;
    QRect cellRectOf(QDate date);
    // The month's part of the title and the year's.
    std::pair<QRect, QRect> titleFields();

    // The pointer (MonthCalendarInput.cpp).
    void trackTo(int cell);
    void holdArrow(std::optional<Arrow> arrow);
    void repeatArrow();

    // The pop-ups (MonthCalendarPopups.cpp).
    void closeYearSpinBox();
    void showTodayMenu(QPoint globalAt);
    void dropMenus();

    MonthCalendar *const q;

    QDate date;
    design::CalendarColours colours = design::kDesktopCalendarColours;
    // The colours actually painted: the desktop colours among them as the palette has them.
    MonthColours painted;
    MonthCalendar::Clock clock;
    QDate today;
    QTimer midnight;

    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday;
    MonthTitleFormat titleFormat;
    MonthGrid grid;
    QString titleText;

    // Rebuilt on demand, from const functions too: a cache of what the state above gives. The
    // look comes from MonthLookCache::shared(), so that calendars of one font, locale, size,
    // today and direction share theirs.
    std::shared_ptr<const MonthLook> cachedLook;
    bool lookStale = false; // something it was built from may have changed
    QSize lookSize;         // the size it was built for
    PageGlyphs page;
    bool pageValid = false;
    // What a year step leaves alone, above and below the week rows, painted once: the title
    // band with its arrows, the weekday names and the today line.
    QPixmap stillPixmap;
    bool stillValid = false;
    QStaticText title;

    // What the mouse is doing; the menus, the spin box and the timer are made on first use.
    // trackCell is the day the button went down on and the pointer is on now, while it is
    // held, else -1; heldArrow the arrow held down, which looks pressed while the pointer is
    // on it.
    int trackCell = -1;
    std::optional<Arrow> heldArrow;
    bool pointerOnArrow = false;
    // A touchpad turns the wheel by parts of a notch; they add up to whole months.
    int wheelRemainder = 0;
    QTimer *arrowRepeat = nullptr;
    QMenu *monthMenu = nullptr;
    QMenu *todayMenu = nullptr;
    QSpinBox *yearSpin = nullptr;
};

} // namespace obrin
