// Drives and reads a running Obrin.exe from outside, as a test needs: the year box's text, each
// calendar's selected day, places, colours, focus, clicks on the buttons, the error box, and
// the version record of the executable. One command per run; it prints key=value lines in
// UTF-8 and exits 0, or prints why and exits 1.
//
//   ObrinDriver wait             until the window is up
//   ObrinDriver state            box=TEXT and cal1..cal12=YYYY-MM-DD
//   ObrinDriver layout           places, sizes, texts, styles, colours, dpi awareness
//   ObrinDriver focus            which control has the focus and its selection
//   ObrinDriver taborder         the controls Tab visits from the year box
//   ObrinDriver click minus|plus
//   ObrinDriver errorbox [ok]    the error box's caption and text; "ok" presses its OK
//   ObrinDriver noerrorbox       fails when an error box is open
//   ObrinDriver close            asks the window to close
//   ObrinDriver version FILE     the version record of FILE
//   ObrinDriver accessible       what a screen reader reads of the year box and the buttons
//                                through Active Accessibility: name and description, and the
//                                window handle of each
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring &text) {
    if (text.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::wstring windowText(HWND hwnd) {
    // WM_GETTEXT is carried across processes by the system; GetWindowText is not, for controls.
    const auto length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(hwnd, WM_GETTEXT, text.size(), (LPARAM)text.data());
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

[[noreturn]] void fail(const char *what) {
    std::printf("error=%s\n", what);
    std::exit(1);
}

HWND findForm() {
    return FindWindowW(L"TForm1", L"Obrin");
}

HWND requireForm() {
    HWND form = findForm();
    if (!form) {
        fail("no window of class TForm1 titled Obrin");
    }
    return form;
}

HWND child(HWND parent, int id) {
    HWND hwnd = GetDlgItem(parent, id);
    if (!hwnd) {
        fail("a component is missing");
    }
    return hwnd;
}

// Ids as the window gives them: 100 + the component's place in the design's order.
struct Form {
    HWND form, edit, minus, plus, panel;
    std::array<HWND, 12> cals;
};

Form components() {
    Form f{};
    f.form = requireForm();
    f.edit = child(f.form, 100);
    f.minus = child(f.form, 101);
    f.plus = child(f.form, 102);
    f.panel = child(f.form, 103);
    for (int i = 0; i < 12; ++i) {
        f.cals[i] = child(f.panel, 104 + i);
    }
    return f;
}

// The calendar's selected day, through memory in the window's own process.
SYSTEMTIME selection(HWND calendar) {
    DWORD pid = 0;
    GetWindowThreadProcessId(calendar, &pid);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) {
        fail("cannot open the window's process");
    }
    void *remote = VirtualAllocEx(process, nullptr, sizeof(SYSTEMTIME), MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    SYSTEMTIME day{};
    const auto ok = SendMessageW(calendar, MCM_GETCURSEL, 0, (LPARAM)remote);
    SIZE_T read = 0;
    ReadProcessMemory(process, remote, &day, sizeof day, &read);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    if (!ok || read != sizeof day) {
        fail("MCM_GETCURSEL failed");
    }
    return day;
}

RECT placeInParent(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

void printRect(const char *name, RECT r) {
    std::printf("%s=%ld,%ld,%ld,%ld\n", name, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

std::wstring className(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

const char *nameOf(const Form &f, HWND hwnd) {
    if (hwnd == f.edit) {
        return "Edit1";
    }
    if (hwnd == f.plus) {
        return "Button2";
    }
    if (hwnd == f.minus) {
        return "Button1";
    }
    return hwnd ? "other" : "none";
}

int state() {
    const Form f = components();
    std::printf("box=%s\n", utf8(windowText(f.edit)).c_str());
    for (int i = 0; i < 12; ++i) {
        const SYSTEMTIME d = selection(f.cals[i]);
        std::printf("cal%d=%04u-%02u-%02u\n", i + 1, d.wYear, d.wMonth, d.wDay);
    }
    return 0;
}

int layout() {
    const Form f = components();
    RECT outer;
    GetWindowRect(f.form, &outer);
    printRect("window", outer);
    RECT client;
    GetClientRect(f.form, &client);
    std::printf("client=%ld,%ld\n", client.right, client.bottom);
    // The frame this desktop draws around a sizeable captioned window at the window's dpi:
    // sizing border, its padding, caption height.
    const UINT dpi = GetDpiForWindow(f.form);
    std::printf("frame=%d,%d,%d\n", GetSystemMetricsForDpi(SM_CXSIZEFRAME, dpi),
                GetSystemMetricsForDpi(SM_CXPADDEDBORDER, dpi),
                GetSystemMetricsForDpi(SM_CYCAPTION, dpi));
    std::printf("caption=%s\n", utf8(windowText(f.form)).c_str());
    // 2: per-monitor aware, from the manifest.
    std::printf("dpiawareness=%d\n", static_cast<int>(GetAwarenessFromDpiAwarenessContext(
                                         GetWindowDpiAwarenessContext(f.form))));
    printRect("Edit1", placeInParent(f.edit));
    printRect("Button1", placeInParent(f.minus));
    printRect("Button2", placeInParent(f.plus));
    printRect("Panel1", placeInParent(f.panel));
    std::printf("Edit1.class=%s\n", utf8(className(f.edit)).c_str());
    std::printf("Button1.text=%s\nButton2.text=%s\n", utf8(windowText(f.minus)).c_str(),
                utf8(windowText(f.plus)).c_str());
    std::printf("Panel1.text=%s\n", utf8(windowText(f.panel)).c_str());
    for (int i = 0; i < 12; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Cal%d", i + 1);
        printRect(name, placeInParent(f.cals[i]));
        const auto style = GetWindowLongW(f.cals[i], GWL_STYLE);
        std::printf("%s.class=%s\n", name, utf8(className(f.cals[i])).c_str());
        std::printf("%s.weeknumbers=%d multiselect=%d notoday=%d notodaycircle=%d\n", name,
                    !!(style & MCS_WEEKNUMBERS), !!(style & MCS_MULTISELECT),
                    !!(style & MCS_NOTODAY), !!(style & MCS_NOTODAYCIRCLE));
        std::printf("%s.colours=%06lx,%06lx,%06lx,%06lx,%06lx\n", name,
                    (unsigned long)SendMessageW(f.cals[i], MCM_GETCOLOR, MCSC_TEXT, 0),
                    (unsigned long)SendMessageW(f.cals[i], MCM_GETCOLOR, MCSC_TITLEBK, 0),
                    (unsigned long)SendMessageW(f.cals[i], MCM_GETCOLOR, MCSC_TITLETEXT, 0),
                    (unsigned long)SendMessageW(f.cals[i], MCM_GETCOLOR, MCSC_MONTHBK, 0),
                    (unsigned long)SendMessageW(f.cals[i], MCM_GETCOLOR, MCSC_TRAILINGTEXT, 0));
        std::printf("%s.monthdelta=%ld\n", name,
                    (long)SendMessageW(f.cals[i], MCM_GETMONTHDELTA, 0, 0));
    }
    return 0;
}

int focus() {
    const Form f = components();
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(f.form, nullptr), &info);
    std::printf("focus=%s\n", nameOf(f, info.hwndFocus));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(f.edit, EM_GETSEL, 0, 0);
    const auto sel = SendMessageW(f.edit, EM_GETSEL, 0, 0);
    start = LOWORD(sel);
    end = HIWORD(sel);
    std::printf("selection=%lu,%lu\n", start, end);
    return 0;
}

int taborder() {
    const Form f = components();
    HWND at = f.edit;
    std::string order = nameOf(f, at);
    for (int i = 0; i < 3; ++i) {
        at = GetNextDlgTabItem(f.form, at, FALSE);
        order += std::string(",") + nameOf(f, at);
    }
    std::printf("taborder=%s\n", order.c_str());
    return 0;
}

int click(const std::string &which) {
    const Form f = components();
    // Posted, so that an error box opened by the click does not hold this program.
    PostMessageW(which == "minus" ? f.minus : f.plus, BM_CLICK, 0, 0);
    return 0;
}

// The message box the window's thread has open, if any.
HWND findErrorBox() {
    HWND form = findForm();
    if (!form) {
        return nullptr;
    }
    const DWORD thread = GetWindowThreadProcessId(form, nullptr);
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND hwnd, LPARAM out) -> BOOL {
            if (className(hwnd) == L"#32770" && IsWindowVisible(hwnd)) {
                *reinterpret_cast<HWND *>(out) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&found);
    return found;
}

// Whether the box shows an icon: a static control of the icon style with an icon set.
bool hasIcon(HWND box) {
    bool found = false;
    EnumChildWindows(
        box,
        [](HWND hwnd, LPARAM out) -> BOOL {
            const auto style = GetWindowLongW(hwnd, GWL_STYLE);
            if (className(hwnd) == L"Static" && (style & SS_TYPEMASK) == SS_ICON &&
                SendMessageW(hwnd, STM_GETICON, 0, 0) != 0) {
                *reinterpret_cast<bool *>(out) = true;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&found);
    return found;
}

int errorbox(bool pressOk) {
    HWND box = nullptr;
    for (int i = 0; i < 100 && !box; ++i) {
        box = findErrorBox();
        if (!box) {
            Sleep(100);
        }
    }
    if (!box) {
        fail("no error box");
    }
    std::printf("caption=%s\n", utf8(windowText(box)).c_str());
    // A message box's text is its static control 0xFFFF.
    std::printf("text=%s\n", utf8(windowText(GetDlgItem(box, 0xFFFF))).c_str());
    std::printf("ok=%d cancel=%d icon=%d\n", GetDlgItem(box, IDOK) != nullptr,
                GetDlgItem(box, IDCANCEL) != nullptr, hasIcon(box));
    if (pressOk) {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        for (int i = 0; i < 100 && IsWindow(box); ++i) {
            Sleep(50);
        }
    }
    return 0;
}

// Written out: the IID_IAccessible of mingw-w64's import library is the address of an import
// stub, not the GUID, and every control refuses it with E_NOINTERFACE.
constexpr IID kIAccessible{
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string fromBstr(BSTR text) {
    std::string out = text ? utf8(std::wstring(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return out;
}

// name= and description= of a control's own accessible object, each in UTF-8 on a line
// of its own after "<what>.", and its window handle as Wine's messages write it (%p).
void printAccessible(const char *what, HWND control) {
    std::printf("%s.hwnd=%016llX\n", what,
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(control)));
    IAccessible *object = nullptr;
    const HRESULT got =
        AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                   reinterpret_cast<void **>(&object));
    if (FAILED(got) || !object) {
        std::printf("%s.error=%08lx\n", what, static_cast<unsigned long>(got));
        return;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    // A property the object does not have (S_FALSE, or an error) reads as empty.
    std::string name = SUCCEEDED(object->get_accName(self, &text)) ? fromBstr(text) : "";
    text = nullptr;
    std::string description =
        SUCCEEDED(object->get_accDescription(self, &text)) ? fromBstr(text) : "";
    std::printf("%s.name=%s\n%s.description=%s\n", what, name.c_str(), what, description.c_str());
    object->Release();
}

int accessible() {
    const Form f = components();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    printAccessible("Edit1", f.edit);
    printAccessible("Button1", f.minus);
    printAccessible("Button2", f.plus);
    CoUninitialize();
    return 0;
}

int wait() {
    for (int i = 0; i < 300; ++i) {
        if (HWND form = findForm(); form && IsWindowVisible(form)) {
            std::printf("window=up\n");
            return 0;
        }
        Sleep(100);
    }
    fail("the window did not appear");
}

int version(const std::wstring &file) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    if (size == 0) {
        fail("no version record");
    }
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) {
        fail("cannot read the version record");
    }
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &length)) {
        fail("no fixed part");
    }
    std::printf("fileversion=%lu.%lu.%lu.%lu\n", fixed->dwFileVersionMS >> 16,
                fixed->dwFileVersionMS & 0xFFFF, fixed->dwFileVersionLS >> 16,
                fixed->dwFileVersionLS & 0xFFFF);
    std::printf("productversion=%lu.%lu.%lu.%lu\n", fixed->dwProductVersionMS >> 16,
                fixed->dwProductVersionMS & 0xFFFF, fixed->dwProductVersionLS >> 16,
                fixed->dwProductVersionLS & 0xFFFF);
    std::printf("prerelease=%d\n", !!(fixed->dwFileFlags & fixed->dwFileFlagsMask & 0x2));
    struct Translation {
        WORD language, codePage;
    } *translation = nullptr;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void **>(&translation), &length) ||
        length < sizeof(Translation)) {
        fail("no translation");
    }
    std::printf("translation=%04x,%u\n", translation->language, translation->codePage);
    for (const wchar_t *name :
         {L"FileDescription", L"FileVersion", L"InternalName", L"OriginalFilename", L"ProductName",
          L"ProductVersion", L"LegalTrademarks"}) {
        wchar_t path[128];
        swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language,
                 translation->codePage, name);
        wchar_t *value = nullptr;
        if (!VerQueryValueW(data.data(), path, reinterpret_cast<void **>(&value), &length)) {
            std::printf("%s=<missing>\n", utf8(name).c_str());
            continue;
        }
        std::printf("%s=%s\n", utf8(name).c_str(), utf8(length ? value : L"").c_str());
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    const std::string command = argc > 1 ? utf8(argv[1]) : "";
    const std::string argument = argc > 2 ? utf8(argv[2]) : "";
    if (command == "wait") {
        return wait();
    }
    if (command == "state") {
        return state();
    }
    if (command == "layout") {
        return layout();
    }
    if (command == "focus") {
        return focus();
    }
    if (command == "taborder") {
        return taborder();
    }
    if (command == "click") {
        return click(argument);
    }
    if (command == "errorbox") {
        return errorbox(argument == "ok");
    }
    if (command == "noerrorbox") {
        if (findErrorBox()) {
            fail("an error box is open");
        }
        std::printf("errorbox=none\n");
        return 0;
    }
    if (command == "close") {
        PostMessageW(requireForm(), WM_CLOSE, 0, 0);
        return 0;
    }
    if (command == "accessible") {
        return accessible();
    }
    if (command == "version" && argc > 2) {
        return version(argv[2]);
    }
    std::fprintf(stderr, "usage: ObrinDriver wait|state|layout|focus|taborder|click minus|plus|"
                         "errorbox [ok]|noerrorbox|close|version FILE|accessible\n");
    return 2;
}
