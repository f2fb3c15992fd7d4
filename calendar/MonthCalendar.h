#pragma once

#include <QDate>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "design/DesignTable.h"

namespace obrin {

class MonthCalendarPrivate;

// A one-month calendar: a title with scroll arrows, weekday names, six week rows and a today
// line. Setting its date selects that day and shows its month.
//
// One painted widget rather than QCalendarWidget: twelve of these share the window at
// 162 x 143, where the stock widget cuts weekday names and the sixth week, and stepping a year
// must repaint all twelve at once. Calendars of one font, locale, size and today lay out and
// shape their common parts once between them.
// How it answers the mouse and keys: docs/using.md, "The calendars".
class MonthCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)

public:
    // Where today's date comes from; the local clock unless told otherwise.
    using Clock = std::function<QDate()>;

    // The page: 42 days, seven to a week row. Cells are numbered 0 to 41 row by row, columns
    // 0 to 6.
    static constexpr int Columns = 7;
    static constexpr int Rows = 6;
    static constexpr int CellCount = Columns * Rows;

    // The title's two arrows: Previous goes a month back, Next a month on.
    enum class Arrow { Previous, Next };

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

    // Its colours, part by part; a desktop colour follows the palette (paletteRole below).
    // Until told otherwise, the desktop's colours, as the common control has them.
    void setColours(const design::CalendarColours &colours);

    void setClock(Clock clock);
    QDate today() const;
    // Reads today from the clock again; called at every local midnight.
    void updateToday();

    // What the calendar writes.
    QString titleText() const;
    QString todayText() const;
    QString weekdayName(int column) const;
    // The parts of the title, in device-independent pixels, a click opens the month menu or the
    // year spin box from.
    QRect titleMonthRect() const;
    QRect titleYearRect() const;

    // The page and its parts, for what reads the calendar rather than sees it (assistive
    // technology). Places are in the calendar's device-independent pixels, an empty rectangle
    // for a part there is not.
    // The date in `cell` of the page shown now, and where the page shows `date` (or -1).
    QDate dateAt(int cell) const;
    int cellOf(QDate date) const;
    // The day of the week a column shows.
    Qt::DayOfWeek dayOfWeekAt(int column) const;
    // Where a day's cell is painted, and a weekday name above its column.
    QRect cellRect(int cell) const;
    QRect weekdayRect(int column) const;
    // A title arrow: where it is painted, whether the range lets it go a month further its way,
    // what a click on it does and its name ("Previous month", "Next month").
    QRect arrowRect(Arrow arrow) const;
    bool arrowCanScroll(Arrow arrow) const;
    void scrollByArrow(Arrow arrow);
    QString arrowName(Arrow arrow) const;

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
    const std::unique_ptr<MonthCalendarPrivate> d;
};

// The palette role a desktop colour of the design follows, as the Windows system colour follows
// the user's scheme; NoRole for an RGB colour. The calendar reads its desktop colours so, and the
// window around it its own.
QPalette::ColorRole paletteRole(design::Colour colour);

} // namespace obrin
