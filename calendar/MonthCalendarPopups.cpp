// The calendar's pop-ups: the month menu, the year spin box and the "Go to today" menu. Each is
// made the first time it is asked for, so that a window of twelve calendars starts without them.
#include "MonthCalendar.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>

#include <algorithm>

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

void MonthCalendar::dropMenus() {
    // They are written in the old language; they are made again when next used.
    delete monthMenu_;
    monthMenu_ = nullptr;
    delete todayMenu_;
    todayMenu_ = nullptr;
}

void MonthCalendar::showMonthMenu() {
    if (!monthMenu_) {
        monthMenu_ = new QMenu(this);
        monthMenu_->setObjectName(QStringLiteral("monthMenu"));
        closeOnChoice(monthMenu_);
        monthMenu_->setAccessibleName(tr("Month"));
        const QLocale locale = this->locale();
        for (int m = 1; m <= 12; ++m) {
            const QString name = locale.standaloneMonthName(m, QLocale::LongFormat);
            QAction *action = monthMenu_->addAction(name);
            action->setFont(faceForText(name, monthMenu_->font()));
            action->setData(m);
            connect(action, &QAction::triggered, this,
                    [this, m] { showMonth(grid_.month().year(), m); });
        }
    }
    const QList<QAction *> actions = monthMenu_->actions();
    // At the ends of the range, the months the calendar cannot show are there but greyed.
    const int year = grid_.month().year();
    for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        actions[m - 1]->setEnabled(first.addDays(first.daysInMonth() - 1) >= minimumDate() &&
                                   first <= maximumDate());
    }
    QAction *current = actions.value(grid_.month().month() - 1);
    monthMenu_->setActiveAction(current);
    // Under the month's name, from where it starts: right to left, the menu's right edge under
    // the name's (Qt opens a menu rightwards from the point it is given, in either direction).
    const QRect name = titleMonthRect();
    const QPoint at = isRightToLeft()
                          ? QPoint(name.right() + 1 - monthMenu_->sizeHint().width(), name.bottom())
                          : name.bottomLeft();
    monthMenu_->popup(mapToGlobal(at), current);
}

void MonthCalendar::showYearSpinBox() {
    if (!yearSpin_) {
        yearSpin_ = new QSpinBox(this);
        yearSpin_->setObjectName(QStringLiteral("yearSpinBox"));
        yearSpin_->setRange(minimumDate().year(), maximumDate().year());
        yearSpin_->setAccelerated(true);
        // A year is no amount: 2026, not 2,026.
        yearSpin_->setGroupSeparatorShown(false);
        yearSpin_->installEventFilter(this);
        connect(yearSpin_, &QSpinBox::valueChanged, this,
                [this](int year) { showMonth(year, grid_.month().month()); });
        connect(yearSpin_, &QSpinBox::editingFinished, this, &MonthCalendar::closeYearSpinBox);
    }
    yearSpin_->setAccessibleName(tr("Year"));
    yearSpin_->setFont(font());
    {
        const QSignalBlocker quiet(yearSpin_);
        yearSpin_->setValue(grid_.month().year());
    }
    const QRect year = titleYearRect();
    const QRect band = look().layout.titleTextRect;
    const int width = std::min(band.width(), yearSpin_->sizeHint().width());
    const int left = std::clamp(year.left(), band.left(), band.right() + 1 - width);
    yearSpin_->setGeometry(left, band.top(), width, band.height());
    yearSpin_->show();
    yearSpin_->setFocus(Qt::OtherFocusReason);
    yearSpin_->selectAll();
}

void MonthCalendar::closeYearSpinBox() {
    if (!yearSpin_ || yearSpin_->isHidden()) {
        return;
    }
    const bool hadFocus = yearSpin_->hasFocus();
    yearSpin_->hide();
    if (hadFocus) {
        setFocus(Qt::OtherFocusReason);
    }
}

bool MonthCalendar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == yearSpin_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            closeYearSpinBox();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MonthCalendar::showTodayMenu(QPoint globalAt) {
    if (!todayMenu_) {
        todayMenu_ = new QMenu(this);
        todayMenu_->setObjectName(QStringLiteral("todayMenu"));
        closeOnChoice(todayMenu_);
        QAction *action = todayMenu_->addAction(tr("Go to today"));
        action->setFont(faceForText(action->text(), todayMenu_->font()));
        connect(action, &QAction::triggered, this, &MonthCalendar::goToToday);
    }
    // Its one item ready for Enter.
    QAction *item = todayMenu_->actions().value(0);
    todayMenu_->setActiveAction(item);
    todayMenu_->popup(globalAt, item);
}

void MonthCalendar::contextMenuEvent(QContextMenuEvent *event) {
    // The right button opens the menu when it goes down (see mousePressEvent): the context
    // event the window system makes of it may come before the press itself, and a menu opened
    // then would be closed by that press at once. From the keyboard the menu opens at the
    // selected day.
    if (event->reason() != QContextMenuEvent::Mouse) {
        showTodayMenu(mapToGlobal(cellRectOf(date_).center()));
    }
    event->accept();
}

} // namespace obrin
