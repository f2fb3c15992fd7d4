#pragma once

#include "year/BeepPort.h"

#include <memory>

namespace obrin {

// The desktop's bell. Qt rings the X display's bell; on Wayland, where Qt has none, the sound
// theme's "bell" event is played instead. Never waits for the sound.
class DesktopBell final : public BeepPort {
public:
    DesktopBell();
    ~DesktopBell() override;
    DesktopBell(const DesktopBell &) = delete;
    DesktopBell &operator=(const DesktopBell &) = delete;

    void beep() override;

private:
    struct SoundTheme;
    std::unique_ptr<SoundTheme> soundTheme_; // only on Wayland, made on the first beep
};

} // namespace obrin
