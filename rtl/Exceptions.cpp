/*
 * Builds the month calendar's refusal with its fixed message.
 */
#include "Exceptions.h"

namespace obrin::rtl {

ECommonCalendarError::ECommonCalendarError()
    : Exception("カレンダーに日付時刻を設定できません。") {}

} // namespace obrin::rtl
