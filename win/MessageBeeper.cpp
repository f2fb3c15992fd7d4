/*
 * Plays the system's default beep each time beep() is called.
 */
#include "MessageBeeper.h"

#include <windows.h>

namespace obrin::win {

void MessageBeeper::beep() {
    MessageBeep(MB_OK);
}

} // namespace obrin::win
