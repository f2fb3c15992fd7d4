#pragma once

#include <windows.h>

#include <exception>

namespace obrin::win32 {

// The application's error box: the error's message as a sentence, captioned with the
// application's title, with the error icon and one OK button, modal to `owner`. Returns after
// OK, and the program goes on.
void showErrorBox(HWND owner, const std::exception &error);

} // namespace obrin::win32
