// How the calendar answers the pointer and the keys: a day taken when the button is let go, an
// arrow that repeats while held, the wheel, and the keys that move the selection.
#include "MonthCalendar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "MonthCalendar_p.h"
#include "MonthLook.h"

namespace obrin {

namespace {

// The title arrow a hit lands on, if any.
std::optional<MonthCalendar::Arrow> arrowOf(MonthHit::Part part) {
    switch (part) {
    case MonthHit::PreviousArrow:
        return MonthCalendar::Arrow::Previous;
    case MonthHit::NextArrow:
        return MonthCalendar::Arrow::Next;
    default:
        return std::nullopt;
    }
}

} // namespace

void MonthCalendarPrivate::trackTo(int cell) {
    if (cell == trackCell) {
        return;
    }
    const MonthLayout &layout = look().layout;
    for (int old : {trackCell, grid.cellOf(date)}) {
        if (old >= 0) {
            q->update(layout.cells[old]);
        }
    }
    trackCell = cell;
    pageValid = false;
    if (cell >= 0) {
        q->update(layout.cells[cell]);
    } else if (const int selected = grid.cellOf(date); selected >= 0) {
        q->update(layout.cells[selected]);
    }
}

void MonthCalendarPrivate::holdArrow(std::optional<Arrow> arrow) {
    if (arrow == heldArrow) {
        return;
    }
    const MonthLayout &layout = look().layout;
    q->update(layout.previousArrow);
    q->update(layout.nextArrow);
    heldArrow = arrow;
    pointerOnArrow = arrow.has_value();
    if (!arrow) {
        if (arrowRepeat) {
            arrowRepeat->stop();
        }
        return;
    }
    if (!arrowRepeat) {
        arrowRepeat = new QTimer(q);
        arrowRepeat->setInterval(MonthCalendar::ArrowRepeatMs);
        QObject::connect(arrowRepeat, &QTimer::timeout, q, [this] { repeatArrow(); });
    }
    q->scrollByArrow(*arrow);
    arrowRepeat->start();
}

void MonthCalendarPrivate::repeatArrow() {
    // A release that never came (the pointer taken by another window) lets the arrow go.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        holdArrow(std::nullopt);
        return;
    }
    // The arrow goes on only while the pointer stays on it, as a held button does.
    if (!heldArrow || !pointerOnArrow) {
        return;
    }
    q->scrollByArrow(*heldArrow);
}

void MonthCalendar::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::RightButton) {
        d->closeYearSpinBox();
        d->showTodayMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    d->closeYearSpinBox();
    const QPoint point = event->position().toPoint();
    const MonthHit hit = d->look().layout.hitTest(point);
    switch (hit.part) {
    case MonthHit::PreviousArrow:
    case MonthHit::NextArrow:
        d->holdArrow(arrowOf(hit.part));
        break;
    case MonthHit::Title:
        if (titleMonthRect().contains(point)) {
            showMonthMenu();
        } else if (titleYearRect().contains(point)) {
            showYearSpinBox();
        }
        break;
    case MonthHit::Day:
        // The day is taken when the button is let go.
        d->trackTo(hit.cell);
        break;
    case MonthHit::TodayLine:
        // As in the common control, the today line takes the calendar back to today.
        goToToday();
        break;
    default:
        break;
    }
    event->accept();
}

void MonthCalendar::mouseMoveEvent(QMouseEvent *event) {
    if (d->heldArrow) {
        const MonthHit hit = d->look().layout.hitTest(event->position().toPoint());
        if (d->pointerOnArrow != (arrowOf(hit.part) == d->heldArrow)) {
            d->pointerOnArrow = !d->pointerOnArrow;
            update(d->arrowRect(*d->heldArrow));
        }
    }
    if (d->trackCell >= 0) {
        // The selection follows the pointer over the days, and stays where it last was when
        // the pointer leaves them.
        const MonthHit hit = d->look().layout.hitTest(event->position().toPoint());
        if (hit.part == MonthHit::Day) {
            d->trackTo(hit.cell);
        }
    }
    event->accept();
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    d->holdArrow(std::nullopt);
    if (d->trackCell >= 0) {
        // A neighbouring month's day brings its month along; days beyond the range are shown
        // but cannot be taken.
        const QDate day = d->grid.dateAt(d->trackCell);
        d->trackTo(-1);
        if (isDateInRange(day)) {
            d->applyDate(day);
        }
    }
    event->accept();
}

void MonthCalendar::wheelEvent(QWheelEvent *event) {
    // A notch scrolls a month as a click on an arrow does, away from the user to the months
    // before, as Qt's own calendar and the Windows program's calendars have it.
    d->wheelRemainder += event->angleDelta().y();
    const int notches = d->wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    d->wheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) {
        d->scrollMonths(-notches * design::kCalendarSettings.scrollMonths);
    }
    event->accept();
}

void MonthCalendar::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        if (event->key() == Qt::Key_Down) {
            showMonthMenu();
        } else {
            showYearSpinBox();
        }
        event->accept();
        return;
    }
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_F10) {
        // The other key of context menus, beside the menu key.
        d->showTodayMenu(mapToGlobal(d->cellRectOf(d->date).center()));
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Left and Right go the way they point on the page: right to left, the next day is on the
    // left.
    const int towardsRight = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const QDate date = d->date;
    switch (event->key()) {
    case Qt::Key_Left:
        d->selectDate(date.addDays(-towardsRight));
        break;
    case Qt::Key_Right:
        d->selectDate(date.addDays(towardsRight));
        break;
    case Qt::Key_Up:
        d->selectDate(date.addDays(-7));
        break;
    case Qt::Key_Down:
        d->selectDate(date.addDays(7));
        break;
    case Qt::Key_PageUp:
        d->scrollMonths(-design::kCalendarSettings.scrollMonths);
        break;
    case Qt::Key_PageDown:
        d->scrollMonths(design::kCalendarSettings.scrollMonths);
        break;
    case Qt::Key_Home:
        d->selectDate(QDate(date.year(), date.month(), 1));
        break;
    case Qt::Key_End:
        d->selectDate(QDate(date.year(), date.month(), date.daysInMonth()));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace obrin
