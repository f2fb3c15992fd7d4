#pragma once

#include <cstdint>

namespace obrin {

// Virtual-key codes as the year box's key handler receives them.
using VirtualKey = std::uint16_t;

namespace vk {
inline constexpr VirtualKey Up = 38;
inline constexpr VirtualKey Down = 40;
inline constexpr VirtualKey D = 68;
inline constexpr VirtualKey U = 85;
} // namespace vk

// Modifier keys held with a key. The year logic ignores them; they are carried so that the
// handler sees what the user did.
enum class ShiftState : std::uint8_t {
    None = 0,
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
};

constexpr ShiftState operator|(ShiftState a, ShiftState b) {
    return static_cast<ShiftState>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// The four keys that step the year when released in the year box. Their presses must not
// reach the box as typed text, or every U would first turn the year into no number.
constexpr bool isYearStepKey(VirtualKey key) {
    return key == vk::Up || key == vk::Down || key == vk::U || key == vk::D;
}

} // namespace obrin
