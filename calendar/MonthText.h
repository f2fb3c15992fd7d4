#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>

namespace obrin {

// How a locale writes a month and its year, as in a calendar's title: "December 2026",
// "2026年12月", "diciembre de 2026". Qt has no such format, so it is cut out of the locale's long
// date format once, and writing a title afterwards is only joining strings.
class MonthTitleFormat {
public:
    MonthTitleFormat() : MonthTitleFormat(QLocale()) {}
    explicit MonthTitleFormat(const QLocale &locale);

    QString format(QDate month) const;

    // Where the two fields stand in a title: the first field with the text after it (the
    // separator, or a unit such as 年), then the second field with its unit.
    struct Split {
        qsizetype secondAt = 0; // where the second field starts
        bool yearFirst = false;
    };
    Split split(QDate month) const;

private:
    QLocale locale_;
    bool yearFirst_ = false;
    QString between_ = QStringLiteral(" ");
    QString after_;
    int monthWidth_ = 4; // how many M the long date format writes: 4 a name, 3 a short one
    std::array<QString, 12> monthNames_{};
};

// The today line with %1 for the date, in the language of the installed translators (our
// catalogues, loaded at start-up for the user's languages); English when no catalogue has it.
QString todayPattern();
// The line at a calendar's foot: the pattern in the user's language, the date as `locale` writes
// it: "Today: 12/15/2026", "今天：2026/12/15"; empty without a date.
QString todayLine(const QLocale &locale, QDate today);
// The locale's short date format with the year in four digits.
QString shortDateFormatWithFullYear(const QLocale &locale);

// The forms of weekday names, longest first; a calendar takes the first that fits its columns.
enum class WeekdayStyle { Short, TwoLetters, Narrow };
// The seven weekday names in column order, the week starting on `firstDayOfWeek`. TwoLetters
// gives the short names cut to two letters ("Su", "Mo"), or the narrow names where that would
// make two days alike or the script does not abbreviate by cutting.
std::array<QString, 7> weekdayNames(const QLocale &locale, Qt::DayOfWeek firstDayOfWeek,
                                    WeekdayStyle style);

} // namespace obrin
