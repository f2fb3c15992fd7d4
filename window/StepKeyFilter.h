#pragma once

#include "year/KeyCodes.h"

#include <QHash>
#include <QObject>

#include <functional>

namespace obrin {

// Watches the year box's keys for the key-release handler: each real release (not an
// auto-repeat one) goes to the handler with its virtual-key code and modifiers, and a release
// the handler used (cleared to 0) goes no further. The presses of the four step keys are held
// back from the box, so U and D step the year instead of being typed into it. A key is known by
// its virtual-key code as Windows gives it (toVirtualKey), taken when it is pressed: on a layout
// without Latin letters the keys at the places of U and D.
//
// A key is the box's only when its press reached the box. An input method takes the presses
// it composes text with (the U that begins う, the Down that walks a candidate list) and may
// still pass their releases on: such a release, and any step key while the box holds text
// being composed, is left to the input method and never reaches the handler.
class StepKeyFilter final : public QObject {
    Q_OBJECT

public:
    using KeyUpHandler = std::function<void(VirtualKey &key, ShiftState shift)>;

    StepKeyFilter(KeyUpHandler onKeyUp, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyUpHandler onKeyUp_;
    // The keys whose press the box received and that are not let go yet, with the virtual-key
    // code each was pressed as.
    QHash<qint64, VirtualKey> pressed_;
    // The box holds an input method's preedit text.
    bool composing_ = false;
};

} // namespace obrin
