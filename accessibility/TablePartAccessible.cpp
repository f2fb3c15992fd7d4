/*
 * Gives every calendar table part the behaviour it shares: a childless leaf whose validity, window
 * and parent all come from the table interface, with screen rectangles and state read from the
 * calendar on each call.
 */
#include "TablePartAccessible.h"

#include <QWindow>

#include "MonthCalendarAccessible.h"
#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

bool TablePartAccessible::isValid() const {
    return table_->isValid();
}

// A part has no QObject of its own; null tells Qt so.
QObject *TablePartAccessible::object() const {
    return nullptr;
}

QWindow *TablePartAccessible::window() const {
    return table_->isValid() ? table_->calendar()->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TablePartAccessible::parent() const {
    return const_cast<MonthCalendarAccessible *>(table_);
}

QAccessibleInterface *TablePartAccessible::child(int) const {
    return nullptr;
}

int TablePartAccessible::childCount() const {
    return 0;
}

int TablePartAccessible::indexOfChild(const QAccessibleInterface *) const {
    return -1;
}

QAccessibleInterface *TablePartAccessible::childAt(int, int) const {
    return nullptr;
}

void TablePartAccessible::setText(QAccessible::Text, const QString &) {}

// Only the corner moves to global coordinates; a null box or an invalid table gives an empty
// rectangle.
QRect TablePartAccessible::onScreen(const QRect &box) const {
    if (!table_->isValid() || box.isNull()) {
        return {};
    }
    return QRect(table_->calendar()->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State TablePartAccessible::calendarState() const {
    QAccessible::State state;
    // An invalid table reports only invalid, without reading the calendar.
    if (!table_->isValid()) {
        state.invalid = true;
        return state;
    }
    const MonthCalendar *calendar = table_->calendar();
    if (!calendar->isVisible()) {
        state.invisible = true;
        state.offscreen = true;
    }
    if (!calendar->isEnabled()) {
        state.disabled = true;
    }
    return state;
}

} // namespace obrin::accessibility
