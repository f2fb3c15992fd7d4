// One calendar alone in a window, for the tests that drive it over the accessibility bus
// (CalendarAtspiTest). It shows 15 January 2026 in American English with a fixed today, and
// tells its driver on standard output, one tab-separated line each time the page or the
// selection changes, what it paints and where, in screen pixels:
//   date 2026-01-15  month X Y  year X Y  weekdays Su Mo Tu We Th Fr Sa
// where month and year are the middles of the title's two parts.
#include <QApplication>
#include <QLocale>

#include <cstdio>

#include "CalendarTestSupport.h"
#include "accessibility/AccessibleFactory.h"
#include "calendar/MonthCalendar.h"

namespace {

void report(const obrin::MonthCalendar &calendar) {
    const QPoint month = calendar.mapToGlobal(calendar.titleMonthRect().center());
    const QPoint year = calendar.mapToGlobal(calendar.titleYearRect().center());
    QString line = QStringLiteral("date\t%1\tmonth\t%2\t%3\tyear\t%4\t%5\tweekdays")
                       .arg(calendar.date().toString(Qt::ISODate))
                       .arg(month.x())
                       .arg(month.y())
                       .arg(year.x())
                       .arg(year.y());
    for (int column = 0; column < 7; ++column) {
        line += QLatin1Char('\t') + calendar.weekdayName(column);
    }
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    // As the program does, before the first widget: the calendar is then read as a table.
    obrin::accessibility::installAccessibility();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    obrin::MonthCalendar calendar;
    calendar.setWindowTitle(QStringLiteral("Calendar"));
    calendar.setClock(obrin::test::fixedToday);
    calendar.setDate(QDate(2026, 1, 15));
    calendar.resize(calendar.sizeHint() * 2);
    QObject::connect(&calendar, &obrin::MonthCalendar::dateChanged, &calendar,
                     [&calendar] { report(calendar); });
    calendar.show();
    // Once it is on the screen, where it will stay: no window manager moves it.
    QMetaObject::invokeMethod(
        &calendar, [&calendar] { report(calendar); }, Qt::QueuedConnection);
    return app.exec();
}
