#pragma once

#include <QFont>
#include <QList>
#include <QMenu>
#include <QRect>
#include <QSpinBox>
#include <QString>
#include <QTimer>

#include <memory>

#include "calendar/MonthCalendar.h"
#include "calendar/MonthColours.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"
#include "calendar/MonthLook.h"
#include "calendar/MonthLookCache.h"

namespace obrin::test {

// A calendar's internal pieces as its public face gives them: the page of the month it shows,
// and the look calendars of its font, locale, size, today and direction share. The pop-ups are
// its children, found by their names.

inline MonthGrid gridOf(const MonthCalendar &calendar) {
    return MonthGrid(calendar.shownMonth(), calendar.dayOfWeekAt(0));
}

// The look the calendar paints with, from the cache every calendar looks in: the same object
// while the calendar holds it.
inline std::shared_ptr<const MonthLook> lookOf(const MonthCalendar &calendar) {
    return MonthLookCache::shared().look(calendar.font(), calendar.locale(), calendar.size(),
                                         calendar.today(), calendar.layoutDirection());
}

inline MonthLayout layoutOf(const MonthCalendar &calendar) {
    return lookOf(calendar)->layout;
}

// The colours a calendar given `colours` paints in, with its palette.
inline MonthColours paintedColours(const MonthCalendar &calendar,
                                   const design::CalendarColours &colours) {
    return paletteColours(colours, calendar.palette());
}

// A piece of text the calendar writes, with its font, the box it must fit in and the pixels a
// bold second strike adds to its width.
struct TextItem {
    QString text;
    QFont font;
    QRect box;
    int strike = 0;
};

// Every text the calendar writes: the title, the weekday names, the 31 day numbers (each must
// fit the narrowest cell) and the today line.
inline QList<TextItem> textItems(const MonthCalendar &calendar) {
    const auto look = lookOf(calendar);
    const MonthLook &l = *look;
    QList<TextItem> items;
    items.append({calendar.titleText(), l.font, l.layout.titleTextRect, l.titleStrike});
    for (int c = 0; c < MonthGrid::Columns; ++c) {
        items.append({l.weekdayNames[c], l.font, l.layout.weekdayCells[c]});
    }
    for (int day = 1; day <= 31; ++day) {
        items.append({l.days.texts[day - 1], l.font, l.layout.cells.front()});
    }
    items.append({l.todayText, l.font, l.todayBox, l.todayStrike});
    return items;
}

// The pop-ups, once they have been made; null before.
inline QMenu *monthMenu(const MonthCalendar &calendar) {
    return calendar.findChild<QMenu *>(QStringLiteral("monthMenu"), Qt::FindDirectChildrenOnly);
}
inline QMenu *todayMenu(const MonthCalendar &calendar) {
    return calendar.findChild<QMenu *>(QStringLiteral("todayMenu"), Qt::FindDirectChildrenOnly);
}
inline QSpinBox *yearSpinBox(const MonthCalendar &calendar) {
    return calendar.findChild<QSpinBox *>(QStringLiteral("yearSpinBox"),
                                          Qt::FindDirectChildrenOnly);
}

// The timer that repeats a held arrow, once made: of the calendar's timers, the one that runs
// every MonthCalendar::ArrowRepeatMs (the other waits for midnight, once).
inline QTimer *arrowRepeatTimer(const MonthCalendar &calendar) {
    for (QTimer *timer : calendar.findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
        if (!timer->isSingleShot() && timer->interval() == MonthCalendar::ArrowRepeatMs) {
            return timer;
        }
    }
    return nullptr;
}

} // namespace obrin::test
