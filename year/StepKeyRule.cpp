#include "StepKeyRule.h"

#include <algorithm>

namespace obrin {

StepKeyRule::Press StepKeyRule::press(KeyId id, VirtualKey key) {
    if (composing_) {
        // The input method let this key through in the middle of its text: the box's own
        // editing has it, and its release steps nothing.
        return Press::ToTheBox;
    }
    const auto held = std::find_if(pressed_.begin(), pressed_.end(),
                                   [id](const auto &pressed) { return pressed.first == id; });
    if (held != pressed_.end()) {
        held->second = key;
    } else {
        pressed_.emplace_back(id, key);
    }
    return isYearStepKey(key) ? Press::HeldBack : Press::ToTheBox;
}

std::optional<StepKeyRule::KeyUp> StepKeyRule::release(KeyId id, Repeat repeat, ShiftState shift) {
    // A held key steps once, when it is finally let go.
    if (repeat == Repeat::Auto) {
        return std::nullopt;
    }
    const auto held = std::find_if(pressed_.begin(), pressed_.end(),
                                   [id](const auto &pressed) { return pressed.first == id; });
    if (held == pressed_.end()) {
        return std::nullopt;
    }
    const VirtualKey key = held->second;
    pressed_.erase(held);
    if (composing_) {
        return std::nullopt;
    }
    return KeyUp{key, shift};
}

void StepKeyRule::compositionStarted() {
    composing_ = true;
}

void StepKeyRule::compositionEnded() {
    composing_ = false;
}

} // namespace obrin
