// The Windows TForm1 in its own process under Wine: what the end-to-end test cannot read from
// outside (fonts, styles, the panel's anchoring, scaling to another dpi) and the bindings from
// the controls' notifications to the year logic.
#include "win32/Unit1.h"
#include "design/DesignTable.h"
#include "win32/Utf16.h"
#include "year/FakePorts.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <uxtheme.h>

#include <string>
#include <string_view>
#include <utility>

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

void expectPlace(RECT r, design::Rect expected, const char *what) {
    EXPECT_EQ(r.left, expected.left) << what;
    EXPECT_EQ(r.top, expected.top) << what;
    EXPECT_EQ(r.right - r.left, expected.width) << what;
    EXPECT_EQ(r.bottom - r.top, expected.height) << what;
}

design::Rect designedPlace(std::string_view name) {
    return design::findComponent(name)->place;
}

design::Rect twice(design::Rect r) {
    return {2 * r.left, 2 * r.top, 2 * r.width, 2 * r.height};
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

// The control the window made for a component of the design, or the window for its name.
HWND controlOf(const TForm1 &form, std::string_view name) {
    const design::Component *c = design::findComponent(name);
    if (!c) {
        return name == design::kFormName ? form.handle() : nullptr;
    }
    if (c->kind == design::Kind::MonthCalendar) {
        return form.calendars()[static_cast<std::size_t>(c->month - 1)];
    }
    const std::pair<std::string_view, HWND> fields[] = {{"Edit1", form.Edit1},
                                                        {"Button1", form.Button1},
                                                        {"Button2", form.Button2},
                                                        {"Panel1", form.Panel1}};
    for (const auto &[field, control] : fields) {
        if (field == name) {
            return control;
        }
    }
    return nullptr;
}

TEST_F(Unit1, FontsAreTheDesigns) {
    for (const design::Component &c : design::kComponents) {
        const design::Font &designed = c.font ? *c.font : design::kWindowFont;
        const LOGFONTW font = fontOf(controlOf(form, c.name));
        EXPECT_EQ(font.lfFaceName, toUtf16(designed.family)) << c.name;
        EXPECT_EQ(font.lfCharSet, designed.charset) << c.name;
        EXPECT_EQ(font.lfHeight, designed.height) << c.name;
        EXPECT_EQ(font.lfWeight, FW_NORMAL) << c.name;
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut) << c.name;
    }
}

TEST_F(Unit1, ControlsAndStyles) {
    EXPECT_EQ(text(form.handle()), toUtf16(design::kFormCaption));
    const auto formStyle = GetWindowLongW(form.handle(), GWL_STYLE);
    EXPECT_EQ(formStyle & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    for (const design::Component &c : design::kComponents) {
        const HWND control = controlOf(form, c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(GetParent(control), controlOf(form, c.parent)) << c.name;
        EXPECT_EQ(static_cast<bool>(GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP),
                  design::isTabStop(c.kind))
            << c.name;
        if (c.kind != design::Kind::YearBox) { // FormCreate has written today's year there
            EXPECT_EQ(text(control), toUtf16(c.text)) << c.name;
        }
    }
    for (HWND cal : form.calendars()) {
        // Visual styles would override the calendar's colours.
        EXPECT_EQ(GetWindowTheme(cal), nullptr);
        EXPECT_EQ(SendMessageW(cal, MCM_GETMAXSELCOUNT, 0, 0), 1);
    }
}

TEST_F(Unit1, PanelIsAnchoredLeftRightAndBottom) {
    RECT client;
    GetClientRect(form.handle(), &client);
    const design::Size designed = design::kFormClientSize;
    ASSERT_EQ(client.right, designed.width);
    ASSERT_EQ(client.bottom, designed.height);
    RECT outer;
    GetWindowRect(form.handle(), &outer);
    const int frameWidth = (outer.right - outer.left) - designed.width;
    const int frameHeight = (outer.bottom - outer.top) - designed.height;

    // 200 wider and 100 taller: the panel keeps its left edge and height and follows the
    // right and bottom edges.
    SetWindowPos(form.handle(), nullptr, 0, 0, designed.width + 200 + frameWidth,
                 designed.height + 100 + frameHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const design::Rect panel = designedPlace("Panel1");
    expectPlace(placeOf(form.Panel1),
                {panel.left, panel.top + 100, panel.width + 200, panel.height},
                "Panel1, window wider and taller");
    expectPlace(placeOf(form.Edit1), designedPlace("Edit1"), "Edit1 stays at the top");
    expectPlace(placeOf(form.calendars()[11]), designedPlace("Cal12"), "Cal12 stays in the panel");
}

TEST_F(Unit1, ScalesTheDesignToTwiceTheDensity) {
    RECT suggested{6, 80, 6 + 2100, 80 + 760};
    SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    expectPlace(placeOf(form.Edit1), twice(designedPlace("Edit1")), "Edit1 at 192 dpi");
    expectPlace(placeOf(form.calendars()[6]), twice(designedPlace("Cal7")), "Cal7 at 192 dpi");
    EXPECT_EQ(fontOf(form.Edit1).lfHeight, 2 * design::kTopRowFont.height);
    EXPECT_EQ(fontOf(form.calendars()[0]).lfHeight, 2 * design::kWindowFont.height);
    // The panel keeps its designed distance from the bottom edge, scaled.
    RECT client;
    GetClientRect(form.handle(), &client);
    const RECT panel = placeOf(form.Panel1);
    EXPECT_EQ(client.bottom - panel.bottom,
              2 * (design::kFormClientSize.height - designedPlace("Panel1").bottom()));
    EXPECT_EQ(panel.bottom - panel.top, 2 * designedPlace("Panel1").height);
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

// An IME takes the presses it composes with (they come as VK_PROCESSKEY) and passes their
// releases on; only a key whose press reached the box, with nothing being composed, steps.
TEST_F(Unit1, KeysOfAnImeStepNothing) {
    struct Case {
        const char *name;
        // P: press of Down, I: the press as the IME took it, R: release of Down,
        // <: composition starts, >: it ends, F: the focus leaves the box.
        const char *messages;
        const wchar_t *text;
    };
    const Case cases[] = {
        {"press and release", "PR", L"2025"},
        {"release alone", "R", L"2026"},
        {"taken by the IME", "IR", L"2026"},
        {"while composing", "<PR>", L"2026"},
        {"released while composing", "P<R>", L"2026"},
        {"after the composition", "<>PR", L"2025"},
        {"composing ended by leaving the box", "<FPR", L"2025"},
    };
    for (const Case &c : cases) {
        SetWindowTextW(form.Edit1, L"2026");
        SetFocus(form.Edit1);
        for (const char *m = c.messages; *m; ++m) {
            switch (*m) {
            case 'P':
                SendMessageW(form.Edit1, WM_KEYDOWN, VK_DOWN, 1);
                break;
            case 'I':
                SendMessageW(form.Edit1, WM_KEYDOWN, VK_PROCESSKEY, 1);
                break;
            case 'R':
                SendMessageW(form.Edit1, WM_KEYUP, VK_DOWN, (1 << 30) | (1u << 31) | 1);
                break;
            case '<':
                SendMessageW(form.Edit1, WM_IME_STARTCOMPOSITION, 0, 0);
                break;
            case '>':
                SendMessageW(form.Edit1, WM_IME_ENDCOMPOSITION, 0, 0);
                break;
            case 'F':
                SendMessageW(form.Edit1, WM_KILLFOCUS, 0, 0);
                break;
            default:
                FAIL() << "unknown message " << *m;
            }
        }
        EXPECT_EQ(text(form.Edit1), c.text) << c.name;
    }
    EXPECT_EQ(beeper.count, 0);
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

// A wheel turned by `delta` with the pointer at the middle of `under`, sent to `to`: the form,
// where the wheel comes from the control with the keys, or the control under the pointer,
// where Windows sends it there.
void turnWheel(HWND to, HWND under, int delta) {
    RECT place{};
    GetWindowRect(under, &place);
    const int x = (place.left + place.right) / 2;
    const int y = (place.top + place.bottom) / 2;
    SendMessageW(to, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                 MAKELPARAM(x, y));
}

TEST_F(Unit1, TheWheelOverACalendarScrollsItAMonthANotch) {
    const auto cals = form.calendars();
    HWND march = cals[2];
    // Over the year box the wheel does nothing.
    turnWheel(form.handle(), form.Edit1, WHEEL_DELTA);
    expectYear(2026);

    turnWheel(form.handle(), march, WHEEL_DELTA);
    EXPECT_EQ(selection(march).wMonth, 2);
    turnWheel(form.handle(), march, -2 * WHEEL_DELTA);
    EXPECT_EQ(selection(march).wMonth, 4);
    // Half notches add up.
    turnWheel(form.handle(), march, -WHEEL_DELTA / 2);
    EXPECT_EQ(selection(march).wMonth, 4);
    turnWheel(form.handle(), march, -WHEEL_DELTA / 2);
    EXPECT_EQ(selection(march).wMonth, 5);
    // Sent to the calendar itself, the wheel reaches the window through the panel.
    turnWheel(march, march, WHEEL_DELTA);
    EXPECT_EQ(selection(march).wMonth, 4);
    EXPECT_EQ(selection(march).wYear, 2026);
    EXPECT_EQ(selection(march).wDay, 1);
    // The others stay.
    EXPECT_EQ(selection(cals[1]).wMonth, 2);
    EXPECT_EQ(selection(cals[3]).wMonth, 4);
    EXPECT_EQ(beeper.count, 0);
}

} // namespace
} // namespace obrin::win32
