// The Windows TForm1 in its own process under Wine: what the end-to-end test cannot read from
// outside (fonts, styles, the panel's anchoring, scaling to another dpi) and the bindings from
// the controls' notifications to the year logic.
#include "win32/Unit1.h"
#include "year/FakePorts.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <uxtheme.h>

#include <string>

namespace obrin::win32 {
namespace {

using obrin::testing::FakeBeep;
using obrin::testing::FakeClock;

class Unit1 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
        InitCommonControlsEx(&controls);
        TForm1::registerClasses(GetModuleHandleW(nullptr));
    }

    RECT placeOf(HWND hwnd) const {
        RECT r;
        GetWindowRect(hwnd, &r);
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT *>(&r), 2);
        return r;
    }
    static std::wstring text(HWND hwnd) {
        wchar_t buffer[256] = {};
        GetWindowTextW(hwnd, buffer, 256);
        return buffer;
    }
    static SYSTEMTIME selection(HWND calendar) {
        SYSTEMTIME day{};
        SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&day));
        return day;
    }
    void expectYear(int year) {
        const auto cals = form.calendars();
        for (int m = 1; m <= 12; ++m) {
            const SYSTEMTIME day = selection(cals[m - 1]);
            EXPECT_EQ(day.wYear, year) << "Cal" << m;
            EXPECT_EQ(day.wMonth, m) << "Cal" << m;
            EXPECT_EQ(day.wDay, 1) << "Cal" << m;
        }
    }

    FakeBeep beeper;
    FakeClock clock;
    TForm1 form{GetModuleHandleW(nullptr), beeper, clock};
};

void expectPlace(RECT r, int left, int top, int width, int height, const char *what) {
    EXPECT_EQ(r.left, left) << what;
    EXPECT_EQ(r.top, top) << what;
    EXPECT_EQ(r.right - r.left, width) << what;
    EXPECT_EQ(r.bottom - r.top, height) << what;
}

LOGFONTW fontOf(HWND hwnd) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

TEST_F(Unit1, OpensOnTodaysYearWithoutABeep) {
    EXPECT_EQ(text(form.Edit1), L"2026");
    expectYear(2026);
    EXPECT_EQ(form.currentYear(), 2026);
    EXPECT_EQ(beeper.count, 0);
}

TEST_F(Unit1, FontsAreTheDesignsGothicInShiftJis) {
    struct Case {
        HWND control;
        LONG height;
    };
    std::vector<Case> cases{
        {form.Edit1, -27}, {form.Button1, -27}, {form.Button2, -27}, {form.Panel1, -12}};
    for (HWND cal : form.calendars()) {
        cases.push_back({cal, -12});
    }
    for (const Case &c : cases) {
        const LOGFONTW font = fontOf(c.control);
        EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック");
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_EQ(font.lfHeight, c.height);
        EXPECT_EQ(font.lfWeight, FW_NORMAL);
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
    }
}

TEST_F(Unit1, ControlsAndStyles) {
    EXPECT_EQ(text(form.handle()), L"Obrin");
    const auto formStyle = GetWindowLongW(form.handle(), GWL_STYLE);
    EXPECT_EQ(formStyle & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(text(form.Panel1), L"Panel1");
    // Only the box and the buttons are tab stops.
    for (HWND stop : {form.Edit1, form.Button1, form.Button2}) {
        EXPECT_TRUE(GetWindowLongW(stop, GWL_STYLE) & WS_TABSTOP);
    }
    EXPECT_FALSE(GetWindowLongW(form.Panel1, GWL_STYLE) & WS_TABSTOP);
    for (HWND cal : form.calendars()) {
        EXPECT_FALSE(GetWindowLongW(cal, GWL_STYLE) & WS_TABSTOP);
        EXPECT_EQ(GetParent(cal), form.Panel1);
        // Visual styles would override the calendar's colours.
        EXPECT_EQ(GetWindowTheme(cal), nullptr);
        EXPECT_EQ(SendMessageW(cal, MCM_GETMAXSELCOUNT, 0, 0), 1);
    }
}

TEST_F(Unit1, PanelIsAnchoredLeftRightAndBottom) {
    RECT client;
    GetClientRect(form.handle(), &client);
    ASSERT_EQ(client.right, 1004);
    ASSERT_EQ(client.bottom, 333);
    RECT outer;
    GetWindowRect(form.handle(), &outer);
    const int frameWidth = (outer.right - outer.left) - 1004;
    const int frameHeight = (outer.bottom - outer.top) - 333;

    SetWindowPos(form.handle(), nullptr, 0, 0, 1204 + frameWidth, 433 + frameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    expectPlace(placeOf(form.Panel1), 0, 136, 1202, 297, "Panel1, window wider and taller");
    expectPlace(placeOf(form.Edit1), 88, 0, 69, 35, "Edit1 stays at the top");
    expectPlace(placeOf(form.Cal12), 840, 152, 162, 143, "Cal12 stays in the panel");
}

TEST_F(Unit1, ScalesTheDesignToTwiceTheDensity) {
    RECT suggested{6, 80, 6 + 2100, 80 + 760};
    SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    expectPlace(placeOf(form.Edit1), 176, 0, 138, 70, "Edit1 at 192 dpi");
    expectPlace(placeOf(form.Cal7), 2, 304, 324, 286, "Cal7 at 192 dpi");
    EXPECT_EQ(fontOf(form.Edit1).lfHeight, -54);
    EXPECT_EQ(fontOf(form.Cal1).lfHeight, -24);
    // The panel keeps its designed distance from the bottom edge, scaled.
    RECT client;
    GetClientRect(form.handle(), &client);
    const RECT panel = placeOf(form.Panel1);
    EXPECT_EQ(client.bottom - panel.bottom, 0);
    EXPECT_EQ(panel.bottom - panel.top, 594);
}

TEST_F(Unit1, ButtonsAndTypingReachTheYearLogic) {
    SendMessageW(form.Button2, BM_CLICK, 0, 0);
    EXPECT_EQ(text(form.Edit1), L"2027");
    expectYear(2027);
    SendMessageW(form.Button1, BM_CLICK, 0, 0);
    SendMessageW(form.Button1, BM_CLICK, 0, 0);
    EXPECT_EQ(text(form.Edit1), L"2025");
    expectYear(2025);
    SetWindowTextW(form.Edit1, L"12345");
    EXPECT_EQ(text(form.Edit1), L"9999");
    expectYear(9999);
    SetWindowTextW(form.Edit1, L"20x4");
    EXPECT_EQ(beeper.count, 1);
    expectYear(9999);
}

TEST_F(Unit1, ReleasedStepKeysStepTheYear) {
    struct Case {
        WPARAM key;
        int step;
    };
    for (const Case c : {Case{VK_UP, 1}, Case{'U', 1}, Case{VK_DOWN, -1}, Case{'D', -1}}) {
        const std::wstring before = text(form.Edit1);
        SendMessageW(form.Edit1, WM_KEYDOWN, c.key, 1);
        EXPECT_EQ(text(form.Edit1), before) << "a press does not step";
        SendMessageW(form.Edit1, WM_KEYUP, c.key, (1 << 30) | (1u << 31) | 1);
        EXPECT_EQ(text(form.Edit1), std::to_wstring(std::stoi(before) + c.step));
    }
    expectYear(2026);
}

TEST_F(Unit1, AHeldKeyStepsOnceWhenLetGo) {
    // Windows repeats a held key as presses with the previous-state bit set, then one release.
    for (int repeat = 0; repeat < 5; ++repeat) {
        SendMessageW(form.Edit1, WM_KEYDOWN, VK_UP, repeat ? (1 << 30) | 1 : 1);
    }
    EXPECT_EQ(text(form.Edit1), L"2026");
    SendMessageW(form.Edit1, WM_KEYUP, VK_UP, (1 << 30) | (1u << 31) | 1);
    EXPECT_EQ(text(form.Edit1), L"2027");
}

TEST_F(Unit1, OtherKeysReachTheBox) {
    SendMessageW(form.Edit1, EM_SETSEL, 0, -1);
    SendMessageW(form.Edit1, WM_CHAR, '7', 1);
    EXPECT_EQ(text(form.Edit1), L"7");
    EXPECT_EQ(beeper.count, 0);
    expectYear(2026);
}

TEST_F(Unit1, ACalendarThatRefusesItsDateBeeps) {
    SetWindowTextW(form.Edit1, L"1752");
    EXPECT_EQ(beeper.count, 1);
    expectYear(2026);
    SetWindowTextW(form.Edit1, L"1753");
    expectYear(1753);
}

} // namespace
} // namespace obrin::win32
