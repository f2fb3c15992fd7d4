#pragma once

#include "year/KeyCodes.h"
#include "year/StepKeyRule.h"

#include <QObject>

#include <functional>

namespace obrin {

// The year box's key events, as Qt delivers them, told to the step-key rule (year/StepKeyRule):
// the releases the rule hands over go to the key-up handler with their virtual-key code and
// modifiers, and a release the handler used (cleared to 0) goes no further; the presses the
// rule holds back never reach the box. A key is known by its virtual-key code as Windows gives
// it (toVirtualKey), taken when it is pressed: on a layout without Latin letters the keys at
// the places of U and D. An input method's preedit text in the box is a composition.
class StepKeyFilter final : public QObject {
    Q_OBJECT

public:
    using KeyUpHandler = std::function<void(VirtualKey &key, ShiftState shift)>;

    StepKeyFilter(KeyUpHandler onKeyUp, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyUpHandler onKeyUp_;
    StepKeyRule rule_;
};

} // namespace obrin
