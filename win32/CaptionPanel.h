#pragma once

#include <windows.h>

namespace obrin::win32 {

// The window class of a plain panel: the button-face colour, a raised bevel one pixel wide
// and its caption (the window text) centred in the font set with WM_SETFONT.
inline constexpr wchar_t kPanelClass[] = L"TPanel";

void registerPanelClass(HINSTANCE instance);

} // namespace obrin::win32
