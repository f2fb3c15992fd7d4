#include "StepKeyFilter.h"

#include "VirtualKeyMap.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace obrin {

namespace {

// A key's press and release, told apart from other keys' by the key's place where the platform
// gives one: with Ctrl held a key of a non-Latin layout may be pressed as one letter and, Ctrl
// let go first, released as another. Keys sent with no place are told by Qt's code.
StepKeyRule::KeyId keyIdentity(const QKeyEvent &key) {
    if (key.nativeScanCode() != 0) {
        return (StepKeyRule::KeyId(1) << 32) | key.nativeScanCode();
    }
    return StepKeyRule::KeyId(quint32(key.key()));
}

} // namespace

StepKeyFilter::StepKeyFilter(KeyUpHandler onKeyUp, QObject *parent)
    : QObject(parent), onKeyUp_(std::move(onKeyUp)) {}

bool StepKeyFilter::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::InputMethod:
        if (static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty()) {
            rule_.compositionEnded();
        } else {
            rule_.compositionStarted();
        }
        break;
    case QEvent::FocusOut:
        // Leaving the box ends any composition in it.
        rule_.compositionEnded();
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        return rule_.press(keyIdentity(*key), toVirtualKey(*key)) == StepKeyRule::Press::HeldBack;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto keyUp = rule_.release(keyIdentity(*key),
                                         key->isAutoRepeat() ? StepKeyRule::Repeat::Auto
                                                             : StepKeyRule::Repeat::None,
                                         toShiftState(key->modifiers()));
        // Qt sends a held key's repeats as releases and presses; the box sees only its presses.
        if (key->isAutoRepeat()) {
            return true;
        }
        if (!keyUp) {
            break;
        }
        VirtualKey code = keyUp->key;
        onKeyUp_(code, keyUp->shift);
        return keyUp->key != 0 && code == 0;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace obrin
