#pragma once

#include "runtime/DateTime.h"

namespace obrin {

// Where today's date comes from.
class ClockPort {
public:
    virtual ~ClockPort() = default;
    virtual runtime::TDate today() const = 0;
};

// The local clock of this machine.
class SystemClock final : public ClockPort {
public:
    runtime::TDate today() const override { return runtime::Date(); }
};

} // namespace obrin
