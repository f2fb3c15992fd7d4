#pragma once

#include <QAccessibleWidget>
#include <QDate>

#include <array>

#include "calendar/MonthCalendar.h"

namespace obrin::accessibility {

// What assistive technology sees of a MonthCalendar: a table of the page's 42 days in six week
// rows under seven column headers, the weekday names as painted, as the platform's month
// control offers a grid and Qt's own calendar widget a table. Each day cell is named by its full
// date in the calendar's language; the selected day is the selected cell and, while the
// calendar has the keys, the focused one. The table keeps the calendar's own name (the month
// and its year) and description (the selected date), which a screen reader reads on focus.
// Everything is read through the calendar's public face.
//
// Children: the seven headers, then the 42 days row by row, then the title's two arrows (push
// buttons named "Previous month" and "Next month"), then the calendar's child widgets (the year
// spin box once it has been made).
//
// A day cell stands for one date, not one place: when the page changes, the cells of the new
// page are new objects, so that a screen reader that keeps the object it last announced hears
// the new day even where it falls in the same place (PageDown from a Sunday to a Sunday).
class MonthCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MonthCalendarAccessible(MonthCalendar *calendar);
    ~MonthCalendarAccessible() override;

    // QAccessibleInterface
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // The selected day's cell while the calendar has the keys: the calendar tells assistive
    // technology of a moved selection as a focus event on it.
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // What the parts read, valid while the calendar lives.
    MonthCalendar *calendar() const;
    // The parts, made on first use: the weekday name over `column`, the day in `cell` (0 to 41)
    // of the page shown now, and a title arrow.
    QAccessibleInterface *headerCell(int column) const;
    QAccessibleInterface *dayCell(int cell) const;
    QAccessibleInterface *arrowButton(MonthCalendar::Arrow arrow) const;

private:
    static constexpr int HeaderCount = MonthCalendar::Columns;
    static constexpr int CellCount = MonthCalendar::CellCount;
    static constexpr int ArrowCount = 2; // previous, next
    static constexpr int FirstArrow = HeaderCount + CellCount;
    static constexpr int FirstWidget = FirstArrow + ArrowCount;

    // The selected day's cell on the page, or -1.
    int selectedCell() const;

    // Made on first use and registered with QAccessible; deleted with this interface.
    mutable std::array<QAccessible::Id, HeaderCount> headerIds_{};
    mutable std::array<QAccessible::Id, CellCount> dayIds_{};
    mutable std::array<QDate, CellCount> dayDates_{};
    mutable std::array<QAccessible::Id, ArrowCount> arrowIds_{};
};

} // namespace obrin::accessibility
