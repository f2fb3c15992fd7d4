#include "StepKeyFilter.h"

#include "VirtualKeyMap.h"

#include <QKeyEvent>

namespace obrin {

StepKeyFilter::StepKeyFilter(KeyUpHandler onKeyUp, QObject *parent)
    : QObject(parent), onKeyUp_(std::move(onKeyUp)) {}

bool StepKeyFilter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        return isYearStepKey(toVirtualKey(key->key()));
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A held key steps once, when it is finally let go.
        if (key->isAutoRepeat()) {
            return true;
        }
        const VirtualKey pressed = toVirtualKey(key->key());
        VirtualKey code = pressed;
        onKeyUp_(code, toShiftState(key->modifiers()));
        return pressed != 0 && code == 0;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace obrin
