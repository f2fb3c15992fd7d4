#pragma once

#include "year/KeyCodes.h"

#include <QObject>

#include <functional>

namespace obrin {

// Watches the year box's keys for the key-release handler: each real release (not an
// auto-repeat one) goes to the handler with its virtual-key code and modifiers, and a release
// the handler used (cleared to 0) goes no further. The presses of the four step keys are held
// back from the box, so U and D step the year instead of being typed into it.
class StepKeyFilter final : public QObject {
    Q_OBJECT

public:
    using KeyUpHandler = std::function<void(VirtualKey &key, ShiftState shift)>;

    StepKeyFilter(KeyUpHandler onKeyUp, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyUpHandler onKeyUp_;
};

} // namespace obrin
