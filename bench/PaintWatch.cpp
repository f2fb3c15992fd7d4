/*
 * Records which of twelve calendars saw a paint event, how many paint events arrived and when the
 * first one came. The constructor puts one event filter on each calendar and on every widget
 * inside it at that moment, and maps each to its calendar's index, so a paint anywhere inside
 * calendar i counts for i.
 */
#include "PaintWatch.h"

#include <QEvent>

#include <bit>

namespace obrin::bench {

PaintWatch::PaintWatch(const std::array<QWidget *, 12> &calendars, QObject *parent)
    : QObject(parent) {
    for (std::size_t i = 0; i < calendars.size(); ++i) {
        QWidget *calendar = calendars[i];
        owner_[calendar] = int(i);
        calendar->installEventFilter(this);
        for (QWidget *inner : calendar->findChildren<QWidget *>()) {
            owner_[inner] = int(i);
            inner->installEventFilter(this);
        }
    }
}

int PaintWatch::paintedCount() const {
    return std::popcount(painted_);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint) {
        if (const auto it = owner_.find(watched); it != owner_.end()) {
            if (!firstPaint_) {
                firstPaint_ = std::chrono::steady_clock::now();
            }
            // Calendar i sets bit i, so repeated paints of one calendar count once in
            // paintedCount(); calendar 3 sets 0b1000.
            painted_ |= 1u << it->second;
            ++paints_;
        }
    }
    // Returning false lets the paint still reach the widget.
    return false;
}

} // namespace obrin::bench
