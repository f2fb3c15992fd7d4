#pragma once

#include "year/BeepPort.h"

#include <memory>

namespace obrin {

class BellPolicy;

// The desktop's bell: the X display's bell in an X11 session; on Wayland, where Qt has none,
// the sound theme's "bell" event through the session's sound server. Never waits for the sound.
// Which one sounds is BellPolicy's choice; this is the platform under it.
class DesktopBell final : public BeepPort {
public:
    DesktopBell();
    ~DesktopBell() override;
    DesktopBell(const DesktopBell &) = delete;
    DesktopBell &operator=(const DesktopBell &) = delete;

    void beep() override;

private:
    class Devices;
    std::unique_ptr<Devices> devices_;
    std::unique_ptr<BellPolicy> policy_;
};

} // namespace obrin
