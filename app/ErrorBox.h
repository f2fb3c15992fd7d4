#pragma once

#include "window/ErrorReporter.h"

namespace obrin {

// The application's default error box: a modal message box captioned with the application's
// title, with the error icon, the error's message as a sentence and one OK button. The program
// goes on after OK.
class ErrorBox final : public ErrorReporter {
public:
    void showError(const std::exception &error) override;
};

} // namespace obrin
