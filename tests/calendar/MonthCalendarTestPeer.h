#pragma once

#include <QFont>
#include <QList>
#include <QMenu>
#include <QRect>
#include <QSpinBox>
#include <QString>

#include "calendar/MonthCalendar.h"
#include "calendar/MonthLook.h"

namespace obrin {

// What tests read of a month calendar beyond its public face: the page, where its parts are
// and what the mouse holds. The pop-ups are found as the calendar's children by their names.
class MonthCalendarTestPeer {
public:
    // A piece of text the calendar writes, with its font, the box it must fit in and the
    // pixels a bold second strike adds to its width.
    struct TextItem {
        QString text;
        QFont font;
        QRect box;
        int strike = 0;
    };

    static const MonthGrid &grid(const MonthCalendar &calendar) { return calendar.grid_; }
    // Valid until the calendar's font, size, locale or today changes.
    static const MonthLayout &layout(const MonthCalendar &calendar) {
        return calendar.look().layout;
    }
    // The colours painted: those set, the desktop colours among them as the palette has them.
    static const MonthColours &paintedColors(const MonthCalendar &calendar) {
        return calendar.painted_;
    }

    // Every text the calendar writes: the title, the weekday names, the 31 day numbers (each
    // must fit the narrowest cell) and the today line.
    static QList<TextItem> textItems(const MonthCalendar &calendar) {
        const MonthLook &l = calendar.look();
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

    // The day the button went down on and the pointer is on now, while it is held; else -1.
    static int trackedCell(const MonthCalendar &calendar) { return calendar.trackCell_; }
    // The arrow held down: PreviousArrow, NextArrow or Nothing.
    static MonthHit::Part heldArrow(const MonthCalendar &calendar) { return calendar.heldArrow_; }

    // The pop-ups, once they have been made; null before.
    static QMenu *monthMenu(const MonthCalendar &calendar) {
        return calendar.findChild<QMenu *>(QStringLiteral("monthMenu"), Qt::FindDirectChildrenOnly);
    }
    static QMenu *todayMenu(const MonthCalendar &calendar) {
        return calendar.findChild<QMenu *>(QStringLiteral("todayMenu"), Qt::FindDirectChildrenOnly);
    }
    static QSpinBox *yearSpinBox(const MonthCalendar &calendar) {
        return calendar.findChild<QSpinBox *>(QStringLiteral("yearSpinBox"),
                                              Qt::FindDirectChildrenOnly);
    }
};

} // namespace obrin
