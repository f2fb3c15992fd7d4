// What assistive technology reads of a calendar: a table of day cells under the weekday names,
// the selected day as the current cell wherever the keys move it, and menus that close when an
// item is chosen through its accessible action; the title's arrows as buttons.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

#include "CalendarPieces.h"
#include "CalendarTestSupport.h"
#include "accessibility/AccessibleFactory.h"
#include "calendar/MonthCalendar.h"

namespace obrin::test {

namespace {

std::unique_ptr<MonthCalendar> makeCalendar(const QString &locale, QDate date) {
    QLocale::setDefault(QLocale(locale));
    auto calendar = std::make_unique<MonthCalendar>();
    calendar->setFont(calendarFont());
    calendar->setClock(fixedToday);
    calendar->resize(162, 143);
    calendar->setDate(date);
    return calendar;
}

QAccessibleTableInterface *tableOf(MonthCalendar &calendar) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&calendar);
    return accessible ? accessible->tableInterface() : nullptr;
}

class MonthCalendarAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    // As the program does before its first widget.
    void initTestCase() { accessibility::installAccessibility(); }
    void cleanupTestCase() { QLocale::setDefault(QLocale(QLocale::C)); }

    void aTableOfDaysUnderTheWeekdays_data();
    void aTableOfDaysUnderTheWeekdays();
    void aMovedSelectionIsTheFocusedCell_data();
    void aMovedSelectionIsTheFocusedCell();
    void aDayCellsActionSelectsIt();
    void theArrowsAreButtonsThatScrollAMonth();
    void aMenuClosesAfterAnAccessibleChoice_data();
    void aMenuClosesAfterAnAccessibleChoice();
    void rightToLeftCellsAreWhereTheyArePainted_data();
    void rightToLeftCellsAreWhereTheyArePainted();
};

void MonthCalendarAccessibleTest::aTableOfDaysUnderTheWeekdays_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstHeader");
    QTest::addColumn<QString>("topLeft");  // the page's first day, of December
    QTest::addColumn<QString>("selected"); // 1 January 2026, a Thursday
    QTest::addColumn<int>("selectedColumn");
    QTest::addColumn<QString>("bottomRight"); // the page's last day, of February
    QTest::newRow("en_US") << "en_US"
                           << "Su"
                           << "Sunday, December 28, 2025"
                           << "Thursday, January 1, 2026" << 4 << "Saturday, February 7, 2026";
    QTest::newRow("de_DE") << "de_DE"
                           << "Mo"
                           << "Montag, 29. Dezember 2025"
                           << "Donnerstag, 1. Januar 2026" << 3 << "Sonntag, 8. Februar 2026";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "日"
                           << "2025年12月28日日曜日"
                           << "2026年1月1日木曜日" << 4 << "2026年2月7日土曜日";
}

void MonthCalendarAccessibleTest::aTableOfDaysUnderTheWeekdays() {
    QFETCH(QString, locale);
    QFETCH(QString, firstHeader);
    QFETCH(QString, topLeft);
    QFETCH(QString, selected);
    QFETCH(int, selectedColumn);
    QFETCH(QString, bottomRight);
    auto cal = makeCalendar(locale, QDate(2026, 1, 1));
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cal.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Table);
    // The calendar as a whole keeps the month as its name.
    QCOMPARE(accessible->text(QAccessible::Name), cal->titleText());
    QAccessibleTableInterface *table = accessible->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 7);

    // The column headers are the weekday names as painted, each over its column.
    QAccessibleInterface *topLeftCell = table->cellAt(0, 0);
    QVERIFY(topLeftCell && topLeftCell->tableCellInterface());
    QCOMPARE(topLeftCell->role(), QAccessible::Cell);
    for (int column = 0; column < 7; ++column) {
        QAccessibleInterface *cell = table->cellAt(0, column);
        const QList<QAccessibleInterface *> headers =
            cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
        QCOMPARE(headers[0]->text(QAccessible::Name), cal->weekdayName(column));
        QVERIFY(cal->rect().contains(cal->mapFromGlobal(headers[0]->rect().center())));
        QVERIFY(headers[0]->rect().bottom() < cell->rect().top());
    }
    QCOMPARE(cal->weekdayName(0), firstHeader);

    // Each cell is named by its full date; the selected day is the one selected cell.
    QCOMPARE(topLeftCell->text(QAccessible::Name), topLeft);
    QCOMPARE(table->cellAt(5, 6)->text(QAccessible::Name), bottomRight);
    QAccessibleInterface *selectedCell = table->cellAt(0, selectedColumn);
    QCOMPARE(selectedCell->text(QAccessible::Name), selected);
    QVERIFY(selectedCell->state().selected);
    QVERIFY(!topLeftCell->state().selected);
    QCOMPARE(table->selectedCellCount(), 1);
    QCOMPARE(table->selectedCells().value(0), selectedCell);
    QCOMPARE(selectedCell->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(selectedCell->tableCellInterface()->columnIndex(), selectedColumn);

    // Cells are the table's children and are found where they are painted.
    QCOMPARE(selectedCell->parent(), accessible);
    QCOMPARE(accessible->child(accessible->indexOfChild(selectedCell)), selectedCell);
    const QPoint centre = selectedCell->rect().center();
    QCOMPARE(accessible->childAt(centre.x(), centre.y()), selectedCell);
}

void MonthCalendarAccessibleTest::aMovedSelectionIsTheFocusedCell_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("date");
    // From Thursday 15 January 2026.
    QTest::newRow("Right") << int(Qt::Key_Right) << QDate(2026, 1, 16);
    QTest::newRow("Left") << int(Qt::Key_Left) << QDate(2026, 1, 14);
    QTest::newRow("Down") << int(Qt::Key_Down) << QDate(2026, 1, 22);
    QTest::newRow("Up") << int(Qt::Key_Up) << QDate(2026, 1, 8);
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << QDate(2026, 2, 15);
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << QDate(2025, 12, 15);
    QTest::newRow("Home") << int(Qt::Key_Home) << QDate(2026, 1, 1);
    QTest::newRow("End") << int(Qt::Key_End) << QDate(2026, 1, 31);
}

void MonthCalendarAccessibleTest::aMovedSelectionIsTheFocusedCell() {
    QFETCH(int, key);
    QFETCH(QDate, date);
    auto cal = makeCalendar(QStringLiteral("en_US"), QDate(2026, 1, 15));
    cal->show();
    QApplication::setActiveWindow(cal.get());
    QVERIFY(QTest::qWaitForWindowActive(cal.get()));
    cal->setFocus();
    QTRY_VERIFY(cal->hasFocus());

    QTest::keyClick(cal.get(), Qt::Key(key));
    QCOMPARE(cal->date(), date);

    // The new day is the table's focused child, its one selected cell. (The focus event that
    // tells a screen reader so needs a live bridge: CalendarAtspiTest hears it on the bus.)
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(cal.get())->focusChild();
    QVERIFY(current);
    QCOMPARE(current->role(), QAccessible::Cell);
    QCOMPARE(current->text(QAccessible::Name),
             QLocale(QStringLiteral("en_US")).toString(date, QLocale::LongFormat));
    QVERIFY(current->state().focused);
    QVERIFY(current->state().selected);
    QCOMPARE(tableOf(*cal)->selectedCells(), QList<QAccessibleInterface *>{current});
}

void MonthCalendarAccessibleTest::aDayCellsActionSelectsIt() {
    // A day of the next month, as a click on it, brings its month along.
    auto cal = makeCalendar(QStringLiteral("en_US"), QDate(2026, 1, 15));
    QAccessibleInterface *cell = tableOf(*cal)->cellAt(5, 6);
    QVERIFY(cell && cell->actionInterface());
    QCOMPARE(cell->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(cal->date(), QDate(2026, 2, 7));
    QCOMPARE(cal->shownMonth(), QDate(2026, 2, 1));
    // The cell of 7 February now stands in the first row of February's page.
    QCOMPARE(tableOf(*cal)->selectedCells().value(0)->text(QAccessible::Name),
             QStringLiteral("Saturday, February 7, 2026"));
}

void MonthCalendarAccessibleTest::theArrowsAreButtonsThatScrollAMonth() {
    auto cal = makeCalendar(QStringLiteral("en_US"), QDate(2026, 1, 15));
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(cal.get());
    QVERIFY(accessible);

    // After the 7 headers and 42 days, before the widgets; every child found at its index.
    QAccessibleInterface *previous = accessible->child(49);
    QAccessibleInterface *next = accessible->child(50);
    QVERIFY(previous && next);
    for (int index = 0; index < accessible->childCount(); ++index) {
        QCOMPARE(accessible->indexOfChild(accessible->child(index)), index);
    }
    QCOMPARE(previous->parent(), accessible);
    QCOMPARE(previous->role(), QAccessible::Button);
    QCOMPARE(next->role(), QAccessible::Button);
    QCOMPARE(previous->text(QAccessible::Name), QStringLiteral("Previous month"));
    QCOMPARE(next->text(QAccessible::Name), QStringLiteral("Next month"));

    // Each is where its arrow is painted, and found there.
    const MonthLayout &layout = layoutOf(*cal);
    const QRect previousRect(cal->mapToGlobal(layout.previousArrow.topLeft()),
                             layout.previousArrow.size());
    const QRect nextRect(cal->mapToGlobal(layout.nextArrow.topLeft()), layout.nextArrow.size());
    QVERIFY(!previousRect.isEmpty() && !nextRect.isEmpty());
    QCOMPARE(previous->rect(), previousRect);
    QCOMPARE(next->rect(), nextRect);
    QCOMPARE(accessible->childAt(previousRect.center().x(), previousRect.center().y()), previous);
    QCOMPARE(accessible->childAt(nextRect.center().x(), nextRect.center().y()), next);

    // Pressed, each goes a month its way, as a click does.
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(previous->actionInterface() && next->actionInterface());
    QCOMPARE(previous->actionInterface()->actionNames(), QStringList{press});
    previous->actionInterface()->doAction(press);
    QCOMPARE(cal->shownMonth(), QDate(2025, 12, 1));
    QCOMPARE(cal->date(), QDate(2025, 12, 15));
    next->actionInterface()->doAction(press);
    next->actionInterface()->doAction(press);
    QCOMPARE(cal->shownMonth(), QDate(2026, 2, 1));
    QCOMPARE(cal->date(), QDate(2026, 2, 15));

    // Where the range ends, that way's arrow is disabled and has nothing to do.
    cal->setDate(MonthCalendar::maximumDate());
    QVERIFY(next->state().disabled);
    QVERIFY(next->actionInterface()->actionNames().isEmpty());
    QVERIFY(!previous->state().disabled);
    cal->setDate(MonthCalendar::minimumDate());
    QVERIFY(previous->state().disabled);
    QVERIFY(!next->state().disabled);
}

void MonthCalendarAccessibleTest::aMenuClosesAfterAnAccessibleChoice_data() {
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<int>("item");
    QTest::addColumn<QDate>("date");
    QTest::newRow("month menu, March") << "monthMenu" << 2 << QDate(2026, 3, 15);
    QTest::newRow("Go to today") << "todayMenu" << 0 << fixedToday();
}

void MonthCalendarAccessibleTest::aMenuClosesAfterAnAccessibleChoice() {
    QFETCH(QString, menuName);
    QFETCH(int, item);
    QFETCH(QDate, date);
    auto cal = makeCalendar(QStringLiteral("en_US"), QDate(2026, 1, 15));
    cal->show();
    QApplication::setActiveWindow(cal.get());
    QVERIFY(QTest::qWaitForWindowActive(cal.get()));
    cal->setFocus();
    QTRY_VERIFY(cal->hasFocus());
    if (menuName == QLatin1String("monthMenu")) {
        QTest::keyClick(cal.get(), Qt::Key_Down, Qt::AltModifier);
    } else {
        QTest::keyClick(cal.get(), Qt::Key_F10, Qt::ShiftModifier);
    }
    auto *menu = cal->findChild<QMenu *>(menuName);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());

    // As AT-SPI's DoAction does: the item's first action, on the item's own interface.
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(menu)->child(item);
    QVERIFY(entry && entry->actionInterface());
    entry->actionInterface()->doAction(entry->actionInterface()->actionNames().value(0));
    QCOMPARE(cal->date(), date);
    QVERIFY(!menu->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

} // namespace
void MonthCalendarAccessibleTest::rightToLeftCellsAreWhereTheyArePainted_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("he_IL") << "he_IL";
    QTest::newRow("ar_EG") << "ar_EG";
}

void MonthCalendarAccessibleTest::rightToLeftCellsAreWhereTheyArePainted() {
    // On a mirrored page the table keeps its order (column 0 the week's first day, read first),
    // and each cell is where it is painted: the selected day's highlight is the selected cell.
    QFETCH(QString, locale);
    auto cal = makeCalendar(locale, QDate(2026, 1, 14));
    cal->setLayoutDirection(Qt::RightToLeft);
    cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(cal.get()));
    QAccessibleTableInterface *table = tableOf(*cal);
    QVERIFY(table);

    const QRect first = table->cellAt(0, 0)->rect();
    const QRect last = table->cellAt(0, 6)->rect();
    QVERIFY(first.left() > last.right());
    const QList<QAccessibleInterface *> headers =
        table->cellAt(0, 0)->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QVERIFY(headers[0]->rect().left() > last.right());

    // The highlight the selected day is painted on, found by its colour among the week rows
    // (the title band has it too).
    const QImage image = cal->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor highlight = cal->palette().color(QPalette::Highlight);
    const QRect grid = cal->cellRect(0).united(cal->cellRect(41));
    QRect painted;
    for (int y = int(grid.top() * ratio); y < int((grid.bottom() + 1) * ratio); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == highlight) {
                painted |= QRect(int(x / ratio), int(y / ratio), 1, 1);
            }
        }
    }
    QAccessibleInterface *selected = table->selectedCells().value(0);
    QVERIFY(selected);
    QCOMPARE(selected->text(QAccessible::Name),
             QLocale(locale).toString(QDate(2026, 1, 14), QLocale::LongFormat));
    const QRect cell(cal->mapFromGlobal(selected->rect().topLeft()), selected->rect().size());
    QCOMPARE(painted, cell);
    QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(cal.get());
    const QPoint centre = cal->mapToGlobal(painted.center());
    QCOMPARE(calendar->childAt(centre.x(), centre.y()), selected);
}

} // namespace obrin::test

QTEST_MAIN(obrin::test::MonthCalendarAccessibleTest)
#include "MonthCalendarAccessibleTest.moc"
