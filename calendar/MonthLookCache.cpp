/*
 * Hands out MonthLook objects shared among calendars whose font, locale, size, today, today
 * pattern and direction are equal. The cache holds each look only by weak reference, so a look is
 * rebuilt once every calendar using it has let it go.
 */
#include "MonthLookCache.h"

#include <algorithm>

#include "MonthLook.h"
#include "MonthText.h"

namespace obrin {

MonthLookKey::MonthLookKey(const QFont &font, const QLocale &locale, QSize size, QDate today,
                           Qt::LayoutDirection direction)
    : font(font.key()), size(size), locale(locale.bcp47Name()), today(today),
      todayPattern(obrin::todayPattern()), direction(direction) {}

MonthLookCache &MonthLookCache::shared() {
    // Widgets live on the one GUI thread; the cache holds no look alive by itself.
    static MonthLookCache cache;
    return cache;
}

std::shared_ptr<const MonthLook> MonthLookCache::look(const QFont &font, const QLocale &locale,
                                                      QSize size, QDate today,
                                                      Qt::LayoutDirection direction) {
    // Dropping expired entries before the search keeps the list to looks still in use, so it does
    // not grow with every look that was built and then released.
    std::erase_if(entries_, [](const Entry &entry) { return entry.look.expired(); });
    const MonthLookKey key(font, locale, size, today, direction);
    for (const Entry &entry : entries_) {
        if (entry.key == key) {
            if (auto found = entry.look.lock()) {
                return found;
            }
        }
    }
    auto built = std::make_shared<const MonthLook>(font, locale, size, today, direction);
    ++builds_;
    entries_.push_back({key, built});
    return built;
}

} // namespace obrin
