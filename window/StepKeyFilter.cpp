#include "StepKeyFilter.h"

#include "VirtualKeyMap.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace obrin {

namespace {

// A key's press and release, told apart from other keys' by the key's place where the platform
// gives one: with Ctrl held a key of a non-Latin layout may be pressed as one letter and, Ctrl
// let go first, released as another. Keys sent with no place are told by Qt's code.
qint64 keyIdentity(const QKeyEvent &key) {
    if (key.nativeScanCode() != 0) {
        return (qint64(1) << 32) | key.nativeScanCode();
    }
    return key.key();
}

} // namespace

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
        const VirtualKey code = toVirtualKey(*key);
        pressed_.insert(keyIdentity(*key), code);
        return isYearStepKey(code);
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A held key steps once, when it is finally let go.
        if (key->isAutoRepeat()) {
            return true;
        }
        // The key is let go as what it was pressed as.
        const auto press = pressed_.constFind(keyIdentity(*key));
        if (press == pressed_.cend()) {
            break;
        }
        const VirtualKey released = *press;
        pressed_.erase(press);
        if (composing_) {
            break;
        }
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
