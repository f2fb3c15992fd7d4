// The calendar's pop-ups: the month menu, the year spin box and the "Go to today" menu. Each is
// made the first time it is asked for, so that a window of twelve calendars starts without them.
#include "MonthCalendar.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>

#include <algorithm>

#include "MonthCalendar_p.h"
#include "MonthLook.h"
#include "fonts/ScriptFaces.h"

namespace obrin {

namespace {

// A click or Return closes a menu before its item runs, but an item chosen through its
// accessible action (as voice control and switch access choose) is only triggered: the menu
// would stay open and swallow the next click. Every choice passes through QMenu::triggered,
// before the item's own handlers (connected after the menu's), so the menu closes there.
void closeOnChoice(QMenu *menu) {
    QObject::connect(menu, &QMenu::triggered, menu, &QMenu::hide);
}

} // namespace

void MonthCalendarPrivate::dropMenus() {
    // They are written in the old language; they are made again when next used.
    delete monthMenu;
    monthMenu = nullptr;
    delete todayMenu;
    todayMenu = nullptr;
}

void MonthCalendar::showMonthMenu() {
    if (!d->monthMenu) {
        d->monthMenu = new QMenu(this);
        d->monthMenu->setObjectName(QStringLiteral("monthMenu"));
        closeOnChoice(d->monthMenu);
        d->monthMenu->setAccessibleName(tr("Month"));
        const QLocale locale = this->locale();
        for (int m = 1; m <= 12; ++m) {
            const QString name = locale.standaloneMonthName(m, QLocale::LongFormat);
            QAction *action = d->monthMenu->addAction(name);
            action->setFont(faceForText(name, d->monthMenu->font()));
            action->setData(m);
            connect(action, &QAction::triggered, this,
                    [this, m] { d->showMonth(d->grid.month().year(), m); });
        }
    }
    const QList<QAction *> actions = d->monthMenu->actions();
    // At the ends of the range, the months the calendar cannot show are there but greyed.
    const int year = d->grid.month().year();
    for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        actions[m - 1]->setEnabled(first.addDays(first.daysInMonth() - 1) >= minimumDate() &&
                                   first <= maximumDate());
    }
    QAction *current = actions.value(d->grid.month().month() - 1);
    d->monthMenu->setActiveAction(current);
    // Under the month's name, from where it starts: right to left, the menu's right edge under
    // the name's (Qt opens a menu rightwards from the point it is given, in either direction).
    const QRect name = titleMonthRect();
    const QPoint at =
        isRightToLeft() ? QPoint(name.right() + 1 - d->monthMenu->sizeHint().width(), name.bottom())
                        : name.bottomLeft();
    d->monthMenu->popup(mapToGlobal(at), current);
}

void MonthCalendar::showYearSpinBox() {
    if (!d->yearSpin) {
        d->yearSpin = new QSpinBox(this);
        d->yearSpin->setObjectName(QStringLiteral("yearSpinBox"));
        d->yearSpin->setRange(minimumDate().year(), maximumDate().year());
        d->yearSpin->setAccelerated(true);
        // A year is no amount: 2026, not 2,026.
        d->yearSpin->setGroupSeparatorShown(false);
        d->yearSpin->installEventFilter(this);
        connect(d->yearSpin, &QSpinBox::valueChanged, this,
                [this](int year) { d->showMonth(year, d->grid.month().month()); });
        connect(d->yearSpin, &QSpinBox::editingFinished, this, [this] { d->closeYearSpinBox(); });
    }
    d->yearSpin->setAccessibleName(tr("Year"));
    d->yearSpin->setFont(font());
    {
        const QSignalBlocker quiet(d->yearSpin);
        d->yearSpin->setValue(d->grid.month().year());
    }
    const QRect year = titleYearRect();
    const QRect band = d->look().layout.titleTextRect;
    const int width = std::min(band.width(), d->yearSpin->sizeHint().width());
    const int left = std::clamp(year.left(), band.left(), band.right() + 1 - width);
    d->yearSpin->setGeometry(left, band.top(), width, band.height());
    d->yearSpin->show();
    d->yearSpin->setFocus(Qt::OtherFocusReason);
    d->yearSpin->selectAll();
}

void MonthCalendarPrivate::closeYearSpinBox() {
    if (!yearSpin || yearSpin->isHidden()) {
        return;
    }
    const bool hadFocus = yearSpin->hasFocus();
    yearSpin->hide();
    if (hadFocus) {
        q->setFocus(Qt::OtherFocusReason);
    }
}

bool MonthCalendar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == d->yearSpin && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            d->closeYearSpinBox();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MonthCalendarPrivate::showTodayMenu(QPoint globalAt) {
    if (!todayMenu) {
        todayMenu = new QMenu(q);
        todayMenu->setObjectName(QStringLiteral("todayMenu"));
        closeOnChoice(todayMenu);
        QAction *action = todayMenu->addAction(MonthCalendar::tr("Go to today"));
        action->setFont(faceForText(action->text(), todayMenu->font()));
        QObject::connect(action, &QAction::triggered, q, &MonthCalendar::goToToday);
    }
    // Its one item ready for Enter.
    QAction *item = todayMenu->actions().value(0);
    todayMenu->setActiveAction(item);
    todayMenu->popup(globalAt, item);
}

void MonthCalendar::contextMenuEvent(QContextMenuEvent *event) {
    // The right button opens the menu when it goes down (see mousePressEvent): the context
    // event the window system makes of it may come before the press itself, and a menu opened
    // then would be closed by that press at once. From the keyboard the menu opens at the
    // selected day.
    if (event->reason() != QContextMenuEvent::Mouse) {
        d->showTodayMenu(mapToGlobal(d->cellRectOf(d->date).center()));
    }
    event->accept();
}

} // namespace obrin
