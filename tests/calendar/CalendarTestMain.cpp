/*
 * Runs six calendar suites in turn under one QApplication, passing each the command line and
 * adding up their failure counts; the process exits 0 only when every suite returned 0.
 */
#include <QApplication>

#include "CalendarTestSupport.h"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    int failures = 0;
    failures += obrin::test::runMonthGridTests(argc, argv);
    failures += obrin::test::runMonthTextTests(argc, argv);
    failures += obrin::test::runMonthCalendarTests(argc, argv);
    failures += obrin::test::runMonthLookCacheTests(argc, argv);
    failures += obrin::test::runMonthCalendarAccessibleTests(argc, argv);
    failures += obrin::test::runMonthPainterTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
