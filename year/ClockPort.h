#pragma once

#include "rtl/DateTime.h"

namespace obrin {

// Where today's date comes from.
class ClockPort {
public:
    virtual ~ClockPort() = default;
    virtual rtl::TDate today() const = 0;
};

// The local clock of this machine.
class SystemClock final : public ClockPort {
public:
    rtl::TDate today() const override { return rtl::Date(); }
};

} // namespace obrin
