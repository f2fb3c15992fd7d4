#pragma once

#include <QAccessibleInterface>

namespace obrin::accessibility {

class MonthCalendarAccessible;

// What every part of a month calendar's accessible table has in common (a weekday name, a day,
// an arrow): a leaf with no object of its own, in the calendar's window, a child of the table,
// and valid while the table is. Its text cannot be set.
//
// The parts are owned by the table's interface, which deletes them with itself (and so outlives
// them); they read everything from the calendar when asked, so that they never say something it
// no longer shows.
class TablePartAccessible : public QAccessibleInterface {
public:
    explicit TablePartAccessible(const MonthCalendarAccessible *table) : table_(table) {}

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void setText(QAccessible::Text type, const QString &text) override;

protected:
    // `box`, in the calendar's coordinates, on the screen, where assistive technology wants it.
    QRect onScreen(const QRect &box) const;
    // What every part shares of its state: the calendar's visibility and whether it is enabled.
    QAccessible::State calendarState() const;

    const MonthCalendarAccessible *table_;
};

} // namespace obrin::accessibility
