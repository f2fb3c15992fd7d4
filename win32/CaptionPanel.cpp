/*
 * Draws the design's panel as its own window class. registerPanelClass installs panelProc with the
 * panel colour as the class background, and it must run before any window of kPanelClass is
 * created. panelProc keeps the WM_SETFONT handle in the window's user data and repaints when the
 * font or text changes. paint draws the bevel, then the window text centred inside it.
 */
#include "CaptionPanel.h"

#include "DesignColours.h"
#include "design/DesignTable.h"

#include <string>

namespace obrin::win32 {

namespace {

void paint(HWND panel) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(panel, &ps);
    RECT rect;
    GetClientRect(panel, &rect);
    // With BF_ADJUST each pass shrinks the rectangle by the edge it drew, so the bevel is
    // kPanelBevelWidth pixels deep and the caption centres in what is left.
    for (int i = 0; i < design::kPanelBevelWidth; ++i) {
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    }
    // The extra character holds GetWindowTextW's terminator; the resize then trims to the count
    // actually copied.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(panel)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(panel, caption.data(), static_cast<int>(caption.size()))));
    // A panel not yet sent WM_SETFONT holds 0 here and draws with the stock GUI font.
    const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    EndPaint(panel, &ps);
}

LRESULT CALLBACK panelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        paint(panel);
        return 0;
    case WM_SETFONT:
        // LOWORD(lParam) is the sender's redraw flag.
        SetWindowLongPtrW(panel, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam)) {
            InvalidateRect(panel, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(panel, GWLP_USERDATA);
    case WM_SETTEXT: {
        // The default handling stores the text; the repaint then shows it.
        const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
        InvalidateRect(panel, nullptr, TRUE);
        return result;
    }
    default:
        return DefWindowProcW(panel, message, wParam, lParam);
    }
}

} // namespace

void registerPanelClass(HINSTANCE instance) {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    // Redrawn whole on every resize, so the caption follows the panel's centre.
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = panelProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows reads a system colour index plus one as a brush.
    cls.hbrBackground = reinterpret_cast<HBRUSH>(
        static_cast<INT_PTR>(sysColorIndex(design::kPanelColour.kind) + 1));
    cls.lpszClassName = kPanelClass;
    RegisterClassExW(&cls);
}

} // namespace obrin::win32
