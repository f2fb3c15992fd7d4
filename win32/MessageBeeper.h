#pragma once

#include "year/BeepPort.h"

namespace obrin::win32 {

// The system's default beep, played asynchronously by Windows.
class MessageBeeper final : public BeepPort {
public:
    void beep() override;
};

} // namespace obrin::win32
