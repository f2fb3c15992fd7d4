#pragma once

#include <string>

namespace obrin {

// The year box as the year logic sees it. The user's year lives in its text between events.
class YearBoxPort {
public:
    virtual ~YearBoxPort() = default;

    virtual std::string text() const = 0;

    // Writing a text that differs from the current one replaces it and runs the box's change
    // event to its end before returning (so the change handler may run nested inside a
    // write). Writing an equal text does nothing and raises no event.
    virtual void setText(const std::string &text) = 0;
};

} // namespace obrin
