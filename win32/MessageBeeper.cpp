/*
 * Forwards the year logic's beep to MessageBeep's default sound.
 */
#include "MessageBeeper.h"

#include <windows.h>

namespace obrin::win32 {

void MessageBeeper::beep() {
    MessageBeep(MB_OK);
}

} // namespace obrin::win32
