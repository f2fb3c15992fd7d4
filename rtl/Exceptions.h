#pragma once

#include <stdexcept>
#include <string>

namespace obrin::rtl {

// Every failure of our run-time routines and of the controls they stand for carries a
// ready-to-show UTF-8 message, the way the error box shows it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
    const char *message() const noexcept { return what(); }
};

// A text or date that cannot be converted.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A month calendar that refuses a date it cannot show.
class ECommonCalendarError : public Exception {
public:
    ECommonCalendarError();
};

} // namespace obrin::rtl
