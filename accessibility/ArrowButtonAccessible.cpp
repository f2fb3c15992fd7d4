/*
 * Answers assistive technology for one title arrow of a month calendar by reading the calendar,
 * through the table interface it was made with, on every call. It reports the arrow's name, its
 * rectangle passed through onScreen(), a button role, and a state that becomes disabled while
 * arrowCanScroll() is false. Its one action, pressAction(), is offered only while the arrow can
 * scroll, and it calls scrollByArrow().
 */
#include "ArrowButtonAccessible.h"

#include "MonthCalendarAccessible.h"
#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

ArrowButtonAccessible::ArrowButtonAccessible(const MonthCalendarAccessible *table,
                                             MonthCalendar::Arrow arrow)
    : TablePartAccessible(table), arrow_(arrow) {}

QString ArrowButtonAccessible::text(QAccessible::Text type) const {
    // Only the name is answered. Any other text kind, or a table whose calendar is gone, gives an
    // empty string.
    if (!isValid() || type != QAccessible::Name) {
        return {};
    }
    return table_->calendar()->arrowName(arrow_);
}

QRect ArrowButtonAccessible::rect() const {
    return isValid() ? onScreen(table_->calendar()->arrowRect(arrow_)) : QRect();
}

QAccessible::Role ArrowButtonAccessible::role() const {
    return QAccessible::Button;
}

QAccessible::State ArrowButtonAccessible::state() const {
    QAccessible::State state = calendarState();
    // The check needs a live calendar; an invalid part keeps whatever calendarState() reports.
    if (isValid() && !table_->calendar()->arrowCanScroll(arrow_)) {
        state.disabled = true;
    }
    return state;
}

// Only the action interface is offered. Every other kind yields null, so no text or value
// interface is seen for an arrow.
void *ArrowButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList ArrowButtonAccessible::actionNames() const {
    // The list empties at the end of the range, so a screen reader offers no press that would do
    // nothing.
    if (!isValid() || !table_->calendar()->arrowCanScroll(arrow_)) {
        return {};
    }
    return {pressAction()};
}

void ArrowButtonAccessible::doAction(const QString &actionName) {
    // As a click on the arrow.
    if (actionName == pressAction() && isValid()) {
        table_->calendar()->scrollByArrow(arrow_);
    }
}

QStringList ArrowButtonAccessible::keyBindingsForAction(const QString &) const {
    return {};
}

} // namespace obrin::accessibility
