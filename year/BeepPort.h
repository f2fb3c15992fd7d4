#pragma once

namespace obrin {

// One sound of the desktop's default beep, at once, with no message and no wait.
class BeepPort {
public:
    virtual ~BeepPort() = default;
    virtual void beep() = 0;
};

} // namespace obrin
