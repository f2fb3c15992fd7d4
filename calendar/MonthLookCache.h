#pragma once

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace obrin {

struct MonthLook;

// What a MonthLook is built from, as plain values.
struct MonthLookKey {
    QString font; // QFont::key()
    QSize size;
    QString locale; // QLocale::bcp47Name(), which names the script where it matters
    QDate today;
    QString todayPattern; // from the installed catalogues, which may change while the locale stays
    Qt::LayoutDirection direction;

    MonthLookKey(const QFont &font, const QLocale &locale, QSize size, QDate today,
                 Qt::LayoutDirection direction);
    friend bool operator==(const MonthLookKey &, const MonthLookKey &) = default;
};

// Looks shared by calendars of one font, locale, size, today and direction: the twelve calendars of
// a window build one instead of twelve, and building it is most of what a calendar costs at
// start-up. A look lives as long as a calendar uses it; the cache only finds it again.
class MonthLookCache {
public:
    // The cache every calendar of the program looks in.
    static MonthLookCache &shared();

    std::shared_ptr<const MonthLook> look(const QFont &font, const QLocale &locale, QSize size,
                                          QDate today, Qt::LayoutDirection direction);

    // How many looks it has built.
    int builds() const { return builds_; }

private:
    struct Entry {
        MonthLookKey key;
        std::weak_ptr<const MonthLook> look;
    };
    std::vector<Entry> entries_;
    int builds_ = 0;
};

} // namespace obrin
