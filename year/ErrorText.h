#pragma once

#include <string>
#include <string_view>

namespace obrin {

// The text of the error box for an error's message: a full stop is added when the message is
// not empty and its last character sorts after "." (every letter, digit and non-ASCII
// character does), so that a message reads as a sentence.
std::string errorBoxText(std::string_view message);

} // namespace obrin
