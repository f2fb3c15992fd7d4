#include "ErrorText.h"

namespace obrin {

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // In UTF-8 the last byte of a non-ASCII character is a continuation byte (0x80-0xBF), so
    // comparing bytes orders it after "." just as comparing characters would.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

} // namespace obrin
