#include "MonthCalendar.h"

namespace obrin {

// Placeholder until the painted control lands: keeps the date contract only.
MonthCalendar::MonthCalendar(QWidget *parent) : QWidget(parent) {}

QDate MonthCalendar::minimumDate() { return QDate(1752, 9, 14); }
QDate MonthCalendar::maximumDate() { return QDate(9999, 12, 31); }
bool MonthCalendar::isDateInRange(QDate date) {
    return date.isValid() && date >= minimumDate() && date <= maximumDate();
}

QDate MonthCalendar::date() const { return date_; }

void MonthCalendar::setDate(QDate date) {
    if (!isDateInRange(date) || date == date_) {
        return;
    }
    date_ = date;
    shownMonth_ = QDate(date.year(), date.month(), 1);
    update();
    emit dateChanged(date);
}

QDate MonthCalendar::shownMonth() const { return shownMonth_; }

CalColors MonthCalendar::calColors() const { return colors_; }
void MonthCalendar::setCalColors(const CalColors &colors) {
    colors_ = colors;
    update();
}

} // namespace obrin
