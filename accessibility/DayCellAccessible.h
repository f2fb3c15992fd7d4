#pragma once

#include <QDate>

#include "TablePartAccessible.h"

namespace obrin::accessibility {

// One day of a month calendar's page, named by its full date in the calendar's language. It is
// the selected cell when its date is the calendar's; its press action selects that date, as a
// click does. It stands for its date only while the page shows that date.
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
    // Where the page shows the date now, or -1.
    int cell() const;

    QDate date_;
};

} // namespace obrin::accessibility
