#include "StepKeyFilter.h"

#include "VirtualKeyMap.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace obrin {

StepKeyFilter::StepKeyFilter(KeyUpHandler onKeyUp, QObject *parent)
    : QObject(parent), onKeyUp_(std::move(onKeyUp)) {}

bool StepKeyFilter::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::InputMethod:
        composing_ = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
        break;
    case QEvent::FocusOut:
        // Leaving the box ends any composition in it.
        composing_ = false;
        break;
    case QEvent::KeyPress: {
        if (composing_) {
            // The input method let this key through in the middle of its text: the box's own
            // editing has it, and its release steps nothing.
            break;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        pressed_.insert(key->key());
        return isYearStepKey(toVirtualKey(key->key()));
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A held key steps once, when it is finally let go.
        if (key->isAutoRepeat()) {
            return true;
        }
        if (!pressed_.remove(key->key()) || composing_) {
            break;
        }
        const VirtualKey released = toVirtualKey(key->key());
        VirtualKey code = released;
        onKeyUp_(code, toShiftState(key->modifiers()));
        return released != 0 && code == 0;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace obrin
