#pragma once

#include "KeyCodes.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace obrin {

// Which of the year box's key events its key-up handler sees, and which presses the box itself
// must not see: one rule for every front end, each feeding it its own key events as presses,
// releases and an input method's composition.
//
// A release reaches the handler, as the virtual key its press was made as, only when that
// press reached the box and nothing is being composed at the release; a held key does so once,
// when it is finally let go. An input method takes the presses it composes text with (the U
// that begins う, the Down that walks a candidate list) and may still pass their releases on:
// such a release, and any key pressed or let go while text is being composed in the box, is the
// input method's. The presses of the four step keys are held back from the box, so that U and D
// step the year rather than being typed into it, except while text is being composed, where
// they belong to the box's own editing.
class StepKeyRule {
public:
    // One key, as the front end tells it from the others from its press to its release (a
    // virtual-key code, a key's place on the keyboard).
    using KeyId = std::uint64_t;

    // Whether a release is a real one or one of the platform's auto-repeat while a key is held.
    enum class Repeat : std::uint8_t { None, Auto };

    // Where a press goes.
    enum class Press : std::uint8_t { ToTheBox, HeldBack };

    // What the key-up handler is given: the key as it was pressed, with the modifiers held at
    // its release.
    struct KeyUp {
        VirtualKey key = 0;
        ShiftState shift = ShiftState::None;
    };

    // A key pressed in the box, a held key's repeats included, as the virtual key it stands for.
    // A press an input method took never reaches the box and is not told here.
    [[nodiscard]] Press press(KeyId id, VirtualKey key);

    // A key let go in the box: what to hand to the key-up handler, or nothing.
    [[nodiscard]] std::optional<KeyUp> release(KeyId id, Repeat repeat, ShiftState shift);

    // An input method began composing text in the box, or the box holds its text still.
    void compositionStarted();
    // The composition was committed or cancelled, or the box lost the keyboard, which ends it.
    void compositionEnded();

private:
    // The keys whose press the box received and that are not let go yet, with the virtual key
    // each was pressed as: a key may be let go as another letter than it was pressed as (Ctrl
    // let go first on a layout that gives Latin letters for shortcuts).
    std::vector<std::pair<KeyId, VirtualKey>> pressed_;
    bool composing_ = false;
};

} // namespace obrin
