/*
 * Gets any error's full text, our stored message first, and builds the calendar refusal.
 */
#include "Exceptions.h"

namespace obrin::runtime {

std::string messageOf(const std::exception &error) {
    if (const auto *ours = dynamic_cast<const Exception *>(&error)) {
        return ours->message();
    }
    return error.what();
}

ECommonCalendarError::ECommonCalendarError()
    : Exception("カレンダーに日付時刻を設定できません。") {}

} // namespace obrin::runtime
