#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

namespace obrin {

// The colours of a month calendar's parts.
struct CalColors {
    QColor BackColor;         // around the month
    QColor TextColor;         // days of the month
    QColor TitleBackColor;    // behind the month title
    QColor TitleTextColor;    // the month title
    QColor MonthBackColor;    // behind the day grid
    QColor TrailingTextColor; // days of the neighbouring months
};

// A one-month calendar: a title with scroll arrows, weekday names, six week rows and a today
// line. Setting its date selects that day and shows its month.
class MonthCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)

public:
    explicit MonthCalendar(QWidget *parent = nullptr);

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

signals:
    void dateChanged(QDate date);

private:
    QDate date_;
    QDate shownMonth_;
    CalColors colors_;
};

} // namespace obrin
