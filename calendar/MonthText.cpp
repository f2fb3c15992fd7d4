#include "MonthText.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace obrin {

namespace {

// One piece of a QLocale date format: a field such as "MMMM" or the literal text between fields.
struct FormatPiece {
    QChar field;   // 'd', 'M' or 'y'; null for literal text
    int count = 0; // how many times the field letter repeats
    QString text;  // the literal text, quotes removed
};

// Splits a date format the way QLocale reads it: runs of d, M and y are fields, text in single
// quotes is literal ('' being a quote), and anything else is literal as it stands.
QList<FormatPiece> splitDateFormat(const QString &format) {
    QList<FormatPiece> pieces;
    auto literal = [&pieces](const QString &text) {
        if (!pieces.isEmpty() && pieces.back().field.isNull()) {
            pieces.back().text += text;
        } else {
            pieces.append({QChar(), 0, text});
        }
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            QString quoted;
            ++i;
            if (i < format.size() && format.at(i) == u'\'') {
                literal(QStringLiteral("'"));
                ++i;
                continue;
            }
            while (i < format.size()) {
                if (format.at(i) == u'\'') {
                    if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                        quoted += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += format.at(i++);
            }
            literal(quoted);
        } else if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c) {
                ++end;
            }
            pieces.append({c, static_cast<int>(end - i), QString()});
            i = end;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return pieces;
}

// A locale's number without grouping: "2026", not "2,026".
QString plainNumber(const QLocale &locale, int number) {
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(number);
}

} // namespace

MonthTitleFormat::MonthTitleFormat(const QLocale &locale) : locale_(locale) {
    const QList<FormatPiece> pieces = splitDateFormat(locale.dateFormat(QLocale::LongFormat));
    qsizetype monthAt = -1;
    qsizetype yearAt = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces[i].field == u'M' && monthAt < 0) {
            monthAt = i;
        } else if (pieces[i].field == u'y' && yearAt < 0) {
            yearAt = i;
        }
    }
    if (monthAt >= 0 && yearAt >= 0) {
        monthWidth_ = pieces[monthAt].count;
        yearFirst_ = yearAt < monthAt;
        const qsizetype first = std::min(monthAt, yearAt);
        const qsizetype second = std::max(monthAt, yearAt);
        // Between month and year the long format may hold the day ("MMMM d, yyyy"): then the
        // text before the day is what parts the month from the year.
        QString between;
        for (qsizetype i = first + 1; i < second; ++i) {
            if (!pieces[i].field.isNull()) {
                break;
            }
            between += pieces[i].text;
        }
        between_ = between.isEmpty() ? QStringLiteral(" ") : between;
        // What follows the second field belongs to it when it is a unit such as 年, 月 or
        // "г."; separators before the day or the weekday are dropped with them.
        if (second + 1 < pieces.size() && pieces[second + 1].field.isNull()) {
            QString after = pieces[second + 1].text;
            while (!after.isEmpty() && (after.back().isSpace() || after.back() == u',')) {
                after.chop(1);
            }
            after_ = after;
        }
    }
    for (int m = 1; m <= 12; ++m) {
        if (monthWidth_ >= 4) {
            monthNames_[m - 1] = locale.standaloneMonthName(m, QLocale::LongFormat);
        } else if (monthWidth_ == 3) {
            monthNames_[m - 1] = locale.standaloneMonthName(m, QLocale::ShortFormat);
        } else {
            const QString number = locale.toString(m);
            monthNames_[m - 1] = monthWidth_ == 2 && m < 10 ? locale.toString(0) + number : number;
        }
    }
}

QString MonthTitleFormat::format(QDate month) const {
    if (!month.isValid()) {
        return {};
    }
    const QString &name = monthNames_[month.month() - 1];
    const QString year = plainNumber(locale_, month.year());
    return yearFirst_ ? year + between_ + name + after_ : name + between_ + year + after_;
}

MonthTitleFormat::Split MonthTitleFormat::split(QDate month) const {
    if (!month.isValid()) {
        return {};
    }
    const qsizetype first = yearFirst_ ? plainNumber(locale_, month.year()).size()
                                       : monthNames_[month.month() - 1].size();
    return {first + between_.size(), yearFirst_};
}

QString todayPattern() {
    // In the calendar's context, beside its other texts, so that one catalogue section holds
    // every word a calendar shows. One message with the date as its placeholder, so that each
    // language writes its own punctuation around it: "Aujourd'hui : %1", "今天：%1".
    //: The line at a calendar's foot; %1 is today's date, written as the user's locale writes it.
    return QCoreApplication::translate("obrin::MonthCalendar", "Today: %1");
}

QString shortDateFormatWithFullYear(const QLocale &locale) {
    // Qt's short formats write two-digit years ("12/15/26"); a calendar that reaches from 1752
    // to 9999 needs the whole year to be read right.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString full;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            full += c;
            ++i;
            continue;
        }
        if (!quoted && c == u'y') {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == u'y') {
                ++end;
            }
            full += QStringLiteral("yyyy");
            i = end;
            continue;
        }
        full += c;
        ++i;
    }
    return full;
}

QString todayLine(const QLocale &locale, QDate today) {
    if (!today.isValid()) {
        return {};
    }
    return todayPattern().arg(locale.toString(today, shortDateFormatWithFullYear(locale)));
}

std::array<QString, 7> weekdayNames(const QLocale &locale, Qt::DayOfWeek firstDayOfWeek,
                                    WeekdayStyle style) {
    std::array<QString, 7> names;
    auto fill = [&](QLocale::FormatType type) {
        for (int c = 0; c < 7; ++c) {
            names[c] = locale.standaloneDayName((firstDayOfWeek - 1 + c) % 7 + 1, type);
        }
    };
    if (style == WeekdayStyle::Narrow) {
        fill(QLocale::NarrowFormat);
        return names;
    }
    fill(QLocale::ShortFormat);
    if (style == WeekdayStyle::Short) {
        return names;
    }
    // Cutting to two letters is how alphabets abbreviate ("Su", "lu", "пн"); in other scripts it
    // can cut a name to a prefix every day shares ("周").
    const QLocale::Script script = locale.script();
    const bool alphabetic = script == QLocale::LatinScript || script == QLocale::CyrillicScript ||
                            script == QLocale::GreekScript;
    if (alphabetic) {
        std::array<QString, 7> cut;
        for (int c = 0; c < 7; ++c) {
            cut[c] = names[c].left(2);
        }
        std::array<QString, 7> sorted = cut;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
            return cut;
        }
    }
    fill(QLocale::NarrowFormat);
    return names;
}

} // namespace obrin
