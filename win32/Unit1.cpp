#include "Unit1.h"

#include "CalendarAdapter.h"
#include "CaptionPanel.h"
#include "DesignColours.h"
#include "ErrorBox.h"
#include "Scaling.h"
#include "UserLanguages.h"
#include "Utf16.h"
#include "YearBoxAdapter.h"
#include "design/ComponentWalk.h"

#include <commctrl.h>
#include <inputscope.h>
#include <uxtheme.h>

#include <string_view>
#include <system_error>

namespace obrin::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;
// Control ids start above IDOK and IDCANCEL, which the dialog keys Enter and Escape send.
constexpr int kFirstControlId = 100;

// Tells the text services that the year box wants a number, as a hint only: an IME may offer
// digits first, and anything can still be typed ("$7E0" is a year too). mingw-w64 has no import
// library for msctf.dll, so the call is looked up; the module stays loaded, as the scope lives
// in it. Without it the box is as before.
void preferNumbers(HWND box) {
    HMODULE textServices = LoadLibraryW(L"msctf.dll");
    if (!textServices) {
        return;
    }
    using SetInputScopeCall = HRESULT(WINAPI *)(HWND, InputScope);
    const auto setInputScope = reinterpret_cast<SetInputScopeCall>(
        reinterpret_cast<void (*)()>(GetProcAddress(textServices, "SetInputScope")));
    if (setInputScope) {
        setInputScope(box, IS_NUMBER);
    }
}

DWORD calendarStyle() {
    const design::CalendarSettings &s = design::kCalendarSettings;
    DWORD style = WS_CHILD | WS_VISIBLE;
    style |= s.weekNumbers ? MCS_WEEKNUMBERS : 0;
    style |= s.multiSelect ? MCS_MULTISELECT : 0;
    style |= s.todayCircle ? 0 : MCS_NOTODAYCIRCLE;
    style |= s.todayLine ? 0 : MCS_NOTODAY;
    return style;
}

design::Size clientSizeOf(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void moveTo(HWND hwnd, design::Rect r) {
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.width, r.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

} // namespace

void TForm1::registerClasses(HINSTANCE instance) {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = windowProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    cls.hbrBackground =
        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(sysColorIndex(design::kFormColour.kind) + 1));
    cls.lpszClassName = kFormClass;
    RegisterClassExW(&cls);
    registerPanelClass(instance);
}

TForm1::TForm1(HINSTANCE instance, BeepPort &beeper, const ClockPort &clock) {
    const std::wstring caption = toUtf16(design::kFormCaption);
    // The outer size is fixed once the window knows its screen's dpi (applyDesign).
    form_ =
        CreateWindowExW(kFormExStyle, kFormClass, caption.c_str(), kFormStyle, design::kFormPlace.x,
                        design::kFormPlace.y, design::kFormOuterSize.width,
                        design::kFormOuterSize.height, nullptr, nullptr, instance, this);
    createComponents(instance);
    accessibleNames_.emplace(Edit1, Button1, Button2, accessibleTextsFor(userUiLanguages()));
    applyDesign(GetDpiForWindow(form_));

    bindYear<YearBoxAdapter, CalendarAdapter>(Edit1, calendars_, clock, beeper);
    stepKeys_.emplace(Edit1, [this](VirtualKey &key, ShiftState shift) {
        dispatch([&] { Edit1KeyUp(Edit1, key, shift); });
    });
    FormCreate(form_);

    // Typing replaces the year and the step keys work at once, as when the box is tabbed to.
    lastFocus_ = Edit1;
    SendMessageW(Edit1, EM_SETSEL, 0, -1);
}

TForm1::~TForm1() {
    // The window's own WM_DESTROY no longer reaches this object.
    accessibleNames_.reset();
    stepKeys_.reset();
    if (form_) {
        SetWindowLongPtrW(form_, GWLP_USERDATA, 0);
        DestroyWindow(form_);
    }
}

HWND TForm1::handleOf(const design::Component &component) const {
    return components_[design::indexOf(component)];
}

HWND TForm1::handleNamed(std::string_view name) {
    return name == design::kFormName ? form_ : handleOf(*design::findComponent(name));
}

void TForm1::createComponents(HINSTANCE instance) {
    components_ = design::makeComponents<HWND>(form_, [&](const design::Component &c, HWND parent) {
        const std::wstring text = toUtf16(c.text);
        const auto id =
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + design::indexOf(c)));
        const DWORD tabStop = design::isTabStop(c.kind) ? WS_TABSTOP : 0;
        HWND hwnd = nullptr;
        switch (c.kind) {
        case design::Kind::YearBox:
            hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, text.c_str(),
                                   WS_CHILD | WS_VISIBLE | tabStop | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                   parent, id, instance, nullptr);
            if (hwnd) {
                preferNumbers(hwnd);
            }
            break;
        case design::Kind::Button:
            hwnd = CreateWindowExW(0, WC_BUTTONW, text.c_str(),
                                   WS_CHILD | WS_VISIBLE | tabStop | BS_PUSHBUTTON, 0, 0, 0, 0,
                                   parent, id, instance, nullptr);
            break;
        case design::Kind::Panel:
            hwnd = CreateWindowExW(0, kPanelClass, text.c_str(),
                                   WS_CHILD | WS_VISIBLE | tabStop | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                   parent, id, instance, nullptr);
            break;
        case design::Kind::MonthCalendar:
            hwnd = CreateWindowExW(0, MONTHCAL_CLASSW, text.c_str(), calendarStyle() | tabStop, 0,
                                   0, 0, 0, parent, id, instance, nullptr);
            setUpCalendar(hwnd);
            calendars_[static_cast<std::size_t>(c.month - 1)] = hwnd;
            break;
        }
        return hwnd;
    });
    Edit1 = handleNamed("Edit1");
    Button1 = handleNamed("Button1");
    Button2 = handleNamed("Button2");
    Panel1 = handleNamed("Panel1");

    // Tab order is z-order among siblings: each parent's components stacked by their rank.
    for (const auto &siblings : design::siblingsInTabOrder()) {
        HWND previous = HWND_TOP;
        for (const design::Component *c : siblings) {
            SetWindowPos(handleOf(*c), previous, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            previous = handleOf(*c);
        }
    }
}

void TForm1::setUpCalendar(HWND calendar) const {
    // Under visual styles the control draws with the theme's colours and ignores its own; a
    // theme name that matches nothing switches the styles off for this control alone.
    SetWindowTheme(calendar, L" ", L" ");
    applyCalendarColours(calendar);
    SendMessageW(calendar, MCM_SETMONTHDELTA,
                 static_cast<WPARAM>(design::kCalendarSettings.scrollMonths), 0);
}

void TForm1::applyCalendarColours(HWND calendar) {
    // The control takes no colour for today's ring: it draws it in its own red.
    const design::CalendarColours &c = design::kCalendarColours;
    const std::array<std::pair<int, design::Colour>, 6> colours{{
        {MCSC_BACKGROUND, c.back},
        {MCSC_TEXT, c.text},
        {MCSC_TITLEBK, c.titleBack},
        {MCSC_TITLETEXT, c.titleText},
        {MCSC_MONTHBK, c.monthBack},
        {MCSC_TRAILINGTEXT, c.trailingText},
    }};
    for (const auto &[part, colour] : colours) {
        SendMessageW(calendar, MCM_SETCOLOR, static_cast<WPARAM>(part),
                     static_cast<LPARAM>(toColorRef(colour)));
    }
}

void TForm1::applyDesign(UINT dpi) {
    dpi_ = dpi;
    auto fonts = std::make_unique<FormFonts>(dpi);
    const Scaling scale(dpi);
    for (const design::Component &c : design::kComponents) {
        SendMessageW(handleOf(c), WM_SETFONT, reinterpret_cast<WPARAM>(fonts->of(c)), FALSE);
        moveTo(handleOf(c), scale(c.place));
    }
    SendMessageW(form_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->window()), FALSE);
    // The old fonts go only once no control draws with them.
    fonts_ = std::move(fonts);

    // The window opens at the designed client size, whatever frame the desktop draws.
    const design::Size client = scale(design::kFormClientSize);
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&outer, kFormStyle, FALSE, kFormExStyle, dpi);
    SetWindowPos(form_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    placePanel();
    InvalidateRect(form_, nullptr, TRUE);
}

void TForm1::placePanel() {
    if (!Panel1) {
        return;
    }
    const Scaling scale(dpi_);
    moveTo(Panel1, design::anchoredPanelPlace(clientSizeOf(form_),
                                              scale(design::findComponent("Panel1")->place),
                                              scale(design::kFormClientSize)));
}

template <typename Handler> void TForm1::dispatch(Handler &&handler) {
    try {
        handler();
    } catch (const std::exception &error) {
        showErrorBox(form_, error);
    }
}

void TForm1::onCommand(HWND control, UINT code) {
    // The box reports changes from the moment it exists; they count once the logic is bound.
    if (!yearBound()) {
        return;
    }
    if (control == Edit1 && code == EN_CHANGE) {
        dispatch([this] { Edit1Change(Edit1); });
    } else if (control == Button1 && code == BN_CLICKED) {
        dispatch([this] { Button1Click(Button1); });
    } else if (control == Button2 && code == BN_CLICKED) {
        dispatch([this] { Button2Click(Button2); });
    }
}

LRESULT TForm1::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        onCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_SIZE:
        placePanel();
        return 0;
    case WM_MOUSEWHEEL:
        if (wheel_.onWheel(calendars_, wParam, lParam)) {
            return 0;
        }
        return DefWindowProcW(form_, message, wParam, lParam);
    case WM_SYSCOLORCHANGE:
        // The common controls learn of new desktop colours only from their top-level window;
        // the calendars' desktop colour (around the month) is then taken again.
        for (HWND calendar : calendars_) {
            SendMessageW(calendar, WM_SYSCOLORCHANGE, wParam, lParam);
            applyCalendarColours(calendar);
        }
        return 0;
    case WM_DPICHANGED: {
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        applyDesign(HIWORD(wParam));
        SetWindowPos(form_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_ACTIVATE:
        // The focus leaves with the window and comes back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus && IsChild(form_, focus)) {
                lastFocus_ = focus;
            }
        } else if (lastFocus_ && !HIWORD(wParam)) {
            SetFocus(lastFocus_);
        }
        return 0;
    case WM_SETFOCUS:
        if (lastFocus_) {
            SetFocus(lastFocus_);
        }
        return 0;
    case WM_DESTROY:
        // The annotations are cleared while the controls, destroyed after their parent, exist.
        accessibleNames_.reset();
        form_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(form_, message, wParam, lParam);
    }
}

LRESULT CALLBACK TForm1::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        auto *self = static_cast<TForm1 *>(create->lpCreateParams);
        self->form_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<TForm1 *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->onMessage(message, wParam, lParam);
}

} // namespace obrin::win32
