#pragma once

#include <stdexcept>
#include <string>

namespace obrin::runtime {

// Every failure of our run-time routines and of the controls they stand for carries a
// ready-to-show UTF-8 message, the way the error box shows it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message)
        : std::runtime_error(message), message_(message) {}

    // The whole message. what() stops at the first NUL byte, and a message that names a
    // pasted text may hold one.
    const std::string &message() const noexcept { return message_; }

private:
    std::string message_;
};

// The whole message of any error: message() for ours, what() for others.
std::string messageOf(const std::exception &error);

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

} // namespace obrin::runtime
