/*
 * Shows a caught exception to the user: its message is worded by errorBoxText, converted to UTF-16
 * and shown in a MessageBoxW.
 */
#include "ErrorBox.h"

#include "Utf16.h"
#include "design/DesignTable.h"
#include "runtime/Exceptions.h"
#include "year/ErrorText.h"

namespace obrin::win32 {

void showErrorBox(HWND owner, const std::exception &error) {
    const std::wstring text = toUtf16(errorBoxText(runtime::messageOf(error)));
    const std::wstring caption = toUtf16(design::kApplicationTitle);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OK);
}

} // namespace obrin::win32
