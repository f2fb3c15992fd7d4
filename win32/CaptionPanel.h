#pragma once

#include <windows.h>

namespace obrin::win32 {

// The window class of the design's plain panel: its colour, its raised bevel and its caption
// (the window text) centred in the font set with WM_SETFONT.
inline constexpr wchar_t kPanelClass[] = L"TPanel";

void registerPanelClass(HINSTANCE instance);

} // namespace obrin::win32
