/*
 * Checks the calendar's locale-dependent text: the month-and-year title from MonthTitleFormat, the
 * today line made of a translated label and the locale's short date, and the weekday header names
 * in each WeekdayStyle from the locale's first day. Each test is driven by data, one row per
 * locale. The today-line rows switch the translation language for their call and switch it back to
 * English afterwards.
 */
#include <QTest>

#include "CalendarTestSupport.h"
#include "calendar/MonthText.h"

namespace obrin::test {

namespace {

class MonthTextTest : public QObject {
    Q_OBJECT

private slots:
    void titleAsTheLocaleWritesIt_data();
    void titleAsTheLocaleWritesIt();
    void todayLine_data();
    void todayLine();
    void weekdayNames_data();
    void weekdayNames();
};

void MonthTextTest::titleAsTheLocaleWritesIt_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QString>("title");

    // Order and words follow each locale: month then year in English, year first with 年 and 月 in
    // Japanese and Chinese.
    QTest::newRow("en_US") << "en_US" << QDate(2026, 12, 15) << "December 2026";
    QTest::newRow("en_US 1752") << "en_US" << QDate(1752, 9, 14) << "September 1752";
    QTest::newRow("ja_JP") << "ja_JP" << QDate(2026, 12, 15) << "2026年12月";
    QTest::newRow("ja_JP 2004") << "ja_JP" << QDate(2004, 1, 1) << "2004年1月";
    QTest::newRow("zh_CN") << "zh_CN" << QDate(2026, 9, 1) << "2026年9月";
    QTest::newRow("ko_KR") << "ko_KR" << QDate(2026, 12, 1) << "2026년 12월";
    QTest::newRow("de_DE") << "de_DE" << QDate(2026, 3, 1) << "März 2026";
    QTest::newRow("fr_FR") << "fr_FR" << QDate(2026, 12, 1) << "décembre 2026";
    QTest::newRow("es_ES") << "es_ES" << QDate(2026, 12, 1) << "diciembre de 2026";
    QTest::newRow("hu_HU") << "hu_HU" << QDate(2026, 12, 1) << "2026. december";
    // The month stands alone in a title: nominative, not the genitive of a date.
    QTest::newRow("ru_RU") << "ru_RU" << QDate(2026, 12, 1) << "декабрь 2026 г.";
}

void MonthTextTest::titleAsTheLocaleWritesIt() {
    QFETCH(QString, locale);
    QFETCH(QDate, month);
    QFETCH(QString, title);
    // Only the month and year count: the rows use the 1st, 14th and 15th alike.
    QCOMPARE(MonthTitleFormat(QLocale(locale)).format(month), title);
}

void MonthTextTest::todayLine_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");

    // Each line is the label followed by the locale's short date of fixedToday, which these rows
    // show to be 15 December 2026.
    QTest::newRow("ja_JP") << "ja_JP"
                           << "今日: 2026/12/15";
    QTest::newRow("en_US") << "en_US"
                           << "Today: 12/15/2026";
    QTest::newRow("en_GB") << "en_GB"
                           << "Today: 15/12/2026";
    QTest::newRow("de_DE") << "de_DE"
                           << "Heute: 15.12.2026";
    // The punctuation each language writes between a label and its value, as Evolution's
    // catalogues do: a no-break space before the French colon, the full-width Chinese one.
    QTest::newRow("fr_FR") << "fr_FR"
                           << "Aujourd'hui\u00a0: 15/12/2026";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "今天：2026/12/15";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "今天：2026/12/15";
    QTest::newRow("ko_KR") << "ko_KR"
                           << "오늘: 2026. 12. 15.";
    QTest::newRow("ru_RU") << "ru_RU"
                           << "Сегодня: 15.12.2026";
    QTest::newRow("sv_SE") << "sv_SE"
                           << "I dag: 2026-12-15";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "Hoje: 15/12/2026";
    // No catalogue for the language: English.
    QTest::newRow("sw_KE") << "sw_KE"
                           << "Today: 15/12/2026";
}

void MonthTextTest::todayLine() {
    QFETCH(QString, locale);
    QFETCH(QString, line);
    // The language is installed before the call and set back to en_US after it, so later rows read
    // their own catalogue.
    useLanguage(QLocale(locale));
    QCOMPARE(obrin::todayLine(QLocale(locale), fixedToday()), line);
    useLanguage(QLocale(QStringLiteral("en_US")));
}

void MonthTextTest::weekdayNames_data() {
    QTest::addColumn<QString>("locale");
    // The style is carried as an int and cast back to WeekdayStyle when used.
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("en_US short") << "en_US" << int(WeekdayStyle::Short)
                                 << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QTest::newRow("en_US two letters") << "en_US" << int(WeekdayStyle::TwoLetters)
                                       << QStringList{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    QTest::newRow("en_US narrow") << "en_US" << int(WeekdayStyle::Narrow)
                                  << QStringList{"S", "M", "T", "W", "T", "F", "S"};
    // de_DE starts its week on Monday, so its names begin with Mo where en_US begins with Sun.
    QTest::newRow("de_DE short") << "de_DE" << int(WeekdayStyle::Short)
                                 << QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    QTest::newRow("ja_JP short") << "ja_JP" << int(WeekdayStyle::Short)
                                 << QStringList{"日", "月", "火", "水", "木", "金", "土"};
    // Cut to two characters every name would read 周: the narrow names instead.
    QTest::newRow("zh_CN two letters") << "zh_CN" << int(WeekdayStyle::TwoLetters)
                                       << QStringList{"日", "一", "二", "三", "四", "五", "六"};
}

void MonthTextTest::weekdayNames() {
    QFETCH(QString, locale);
    QFETCH(int, style);
    QFETCH(QStringList, names);
    const QLocale l(locale);
    // Names start at the locale's own first weekday; the result is copied into a QStringList to
    // compare.
    const auto got = obrin::weekdayNames(l, l.firstDayOfWeek(), WeekdayStyle(style));
    QCOMPARE(QStringList(got.begin(), got.end()), names);
}

} // namespace
} // namespace obrin::test

QTEST_MAIN(obrin::test::MonthTextTest)
#include "MonthTextTest.moc"
