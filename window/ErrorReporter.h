#pragma once

#include <exception>

namespace obrin {

// Where the window hands an error that left one of its handlers, so that it never crosses
// Qt's event dispatch. The application shows it in its error box and goes on.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void showError(const std::exception &error) = 0;
};

} // namespace obrin
