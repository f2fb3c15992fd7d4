#pragma once

#include <QAccessibleInterface>
#include <QDate>

#include "MonthLayout.h"

namespace obrin {

class MonthCalendar;
class MonthCalendarAccessible;

// The parts of a MonthCalendar's accessible table. All are owned by the table's interface,
// which deletes them with itself (and so outlives them); they read everything from it when
// asked, so that they never say something the calendar no longer shows.

// What every part of the table has in common: it is a leaf with no object of its own, in the
// calendar's window, a child of the table, and valid while the table is. Its text cannot be set.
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
    const MonthCalendarAccessible *table_;
};

// A weekday name above a column: a column header named as painted ("Su", "日"), described by
// the day's full name.
class WeekdayHeaderAccessible : public TablePartAccessible {
public:
    WeekdayHeaderAccessible(const MonthCalendarAccessible *table, int column);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int column() const { return column_; }

private:
    int column_;
};

// One day of the page, named by its full date in the calendar's language. It is the selected
// cell when its date is the calendar's; its press action selects that date, as a click does.
// It stands for its date only while the page shows that date.
class DayCellAccessible : public TablePartAccessible,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface {
public:
    DayCellAccessible(const MonthCalendarAccessible *table, QDate date);

    QDate date() const { return date_; }

    // QAccessibleInterface
    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    int cell() const;

    QDate date_;
};

// One of the title's two painted arrows: a push button named "Previous month" or "Next month",
// where the arrow is painted, whose press action scrolls the page a month as a click on the
// arrow does. It is disabled where the range ends.
class ArrowButtonAccessible : public TablePartAccessible, public QAccessibleActionInterface {
public:
    ArrowButtonAccessible(const MonthCalendarAccessible *table, MonthHit::Part arrow);

    MonthHit::Part arrow() const { return arrow_; }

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
    MonthHit::Part arrow_;
};

} // namespace obrin
