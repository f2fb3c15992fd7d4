#pragma once

#include "TablePartAccessible.h"
#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

// One of a month calendar's two painted title arrows: a push button named "Previous month" or
// "Next month", where the arrow is painted, whose press action scrolls the page a month as a
// click on the arrow does. It is disabled where the range ends.
class ArrowButtonAccessible : public TablePartAccessible, public QAccessibleActionInterface {
public:
    ArrowButtonAccessible(const MonthCalendarAccessible *table, MonthCalendar::Arrow arrow);

    MonthCalendar::Arrow arrow() const { return arrow_; }

    // QAccessibleInterface
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    MonthCalendar::Arrow arrow_;
};

} // namespace obrin::accessibility
