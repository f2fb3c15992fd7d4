#pragma once

#include "runtime/Exceptions.h"
#include "window/ErrorReporter.h"

#include <string>
#include <vector>

namespace obrin::testing {

// Keeps the messages of errors that left the window's handlers, in place of the error box.
class RecordingErrors final : public ErrorReporter {
public:
    void showError(const std::exception &error) override {
        messages.push_back(runtime::messageOf(error));
    }
    std::vector<std::string> messages;
};

} // namespace obrin::testing
