#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "MonthGrid.h"
#include "MonthLayout.h"
#include "MonthText.h"

class QPainter;
class QPixmap;

namespace obrin {

// The colours of a month calendar's parts. A colour left invalid follows the palette, the way
// the common control's defaults follow the system colours: BackColor and MonthBackColor the
// window colour (Base), TextColor the window text, TitleBackColor and TitleTextColor the
// highlight pair, TrailingTextColor the placeholder (grey) text.
struct CalColors {
    QColor BackColor;         // around the month
    QColor TextColor;         // days of the month
    QColor TitleBackColor;    // behind the month title
    QColor TitleTextColor;    // the month title
    QColor MonthBackColor;    // behind the day grid
    QColor TrailingTextColor; // days of the neighbouring months

    friend bool operator==(const CalColors &, const CalColors &) = default;
};

// A one-month calendar: a title with scroll arrows, weekday names, six week rows and a today
// line. Setting its date selects that day and shows its month.
//
// One painted widget rather than QCalendarWidget: twelve of these share the window at
// 162 x 143, where the stock widget cuts weekday names and the sixth week, and stepping a year
// must repaint all twelve at once. Everything the paint needs is laid out beforehand.
class MonthCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)

public:
    // Where today's date comes from; the local clock unless a test says otherwise.
    using Clock = std::function<QDate()>;

    // A piece of text the calendar writes, with its font and the box it must fit in.
    struct TextItem {
        QString text;
        QFont font;
        QRect box;
    };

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

    CalColors calColors() const;
    void setCalColors(const CalColors &colors);

    void setClock(Clock clock);
    QDate today() const;
    // Reads today from the clock again; called at every local midnight.
    void updateToday();

    // What the calendar shows and where, in device-independent pixels.
    const MonthGrid &grid() const;
    const MonthLayout &monthLayout() const;
    QString titleText() const;
    QString todayText() const;
    QString weekdayName(int column) const;
    QList<TextItem> textItems() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dateChanged(QDate date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Look;       // what the font, the locale, the size and today decide
    struct PageGlyphs; // the day numbers of the page shown, ready to draw
    struct Caches;     // both, and the pixels painted once

    // The colours actually painted: CalColors with the palette's in place of invalid ones.
    struct Palette {
        CalColors cal;
        QColor footText;
    };

    void applyLocale();
    void showMonthOf(QDate date);
    void applyDate(QDate date);
    void selectDate(QDate date);
    void scrollMonths(int months);
    void updateAccessibleTexts();
    void resolveColors();
    void invalidateLook();
    const Look &look() const;
    std::shared_ptr<const Look> sharedLook() const;
    std::shared_ptr<const Look> buildLook() const;
    const PageGlyphs &pageGlyphs() const;
    const QPixmap &chrome(qreal pixelRatio) const;
    void paintTop(QPainter &p) const;
    void paintFoot(QPainter &p) const;
    void paintArrow(QPainter &p, const QRect &box, bool back, bool enabled) const;
    void armMidnightTimer();
    QRect cellRectOf(QDate date) const;

    QDate date_;
    CalColors colors_;
    Palette palette_;
    Clock clock_;
    QDate today_;
    QTimer midnight_{this};

    Qt::DayOfWeek firstDayOfWeek_ = Qt::Sunday;
    MonthTitleFormat titleFormat_;
    MonthGrid grid_;
    QString titleText_;
    // Rebuilt on demand, from const functions too: a cache of what the state above gives.
    std::unique_ptr<Caches> caches_;
};

} // namespace obrin
