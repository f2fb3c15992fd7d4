// What the Windows window asks Active Accessibility to say of its year box and buttons, read
// from the calls it makes: Wine's oleacc takes the annotations without keeping them (its
// IAccPropServices answers E_NOTIMPL), so a recording one stands in for it, registered as the
// class the program creates (CLSID_AccPropServices) for this process alone.
//
// Run by ctest under a Windows display language (LC_ALL, which Wine reads) with OBRIN_EXPECT
// naming it ("en", "ja", "de"); the cases that need it skip without.
#include "win32/AccessibleNames.h"
#include "win32/Unit1.h"
#include "year/FakePorts.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <string>
#include <tuple>
#include <vector>

namespace obrin::win32 {
namespace {

using obrin::testing::FakeBeep;
using obrin::testing::FakeClock;

// As Microsoft documents them (oleacc.h).
constexpr CLSID kAccPropServicesClass{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// QueryInterface hands out the IAccPropServices face for this id as well as for IID_IUnknown, so
// the object the program creates can be used through it.
constexpr IID kAccPropServicesInterface{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// The two properties the expectations use; operator<< prints them as "name" and "description" and
// any other property as "another property".
constexpr GUID kName{0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID kDescription{
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
// Every expectation below annotates the control's client object, with CHILDID_SELF as the child.
constexpr DWORD kClient = 0xFFFFFFFC; // OBJID_CLIENT

// One recorded call for one property. A set records its text and a clear records empty text, so a
// set and a clear of the same property never compare equal.
struct Annotation {
    HWND hwnd;
    DWORD object;
    DWORD child;
    GUID property;
    std::wstring text;
    // Read from IsWindow at the moment of the call. The destroy tests require it to be true for
    // every clear, which shows the clearing ran before the control was gone.
    bool windowAlive; // when it was made or cleared
};

// Compares every field, the property through IsEqualGUID; EXPECT_EQ on two vectors of Annotation
// uses this for each element.
bool operator==(const Annotation &a, const Annotation &b) {
    return a.hwnd == b.hwnd && a.object == b.object && a.child == b.child &&
           IsEqualGUID(a.property, b.property) && a.text == b.text &&
           a.windowAlive == b.windowAlive;
}

// In an order of their own, as the order they are made in says nothing.
std::vector<Annotation> sorted(std::vector<Annotation> annotations) {
    // Handle, then the property's Data1, then text. Each expected annotation sits on a window of
    // its own, so the handle alone already orders them.
    const auto key = [](const Annotation &a) {
        return std::make_tuple(reinterpret_cast<UINT_PTR>(a.hwnd), a.property.Data1, a.text);
    };
    std::sort(annotations.begin(), annotations.end(),
              [&key](const Annotation &a, const Annotation &b) { return key(a) < key(b); });
    // The vector is taken by value, so the recorder's own vector keeps the order the calls came
    // in.
    return annotations;
}

// Lets gtest print an Annotation when an EXPECT_EQ on vectors fails, with the property shown as a
// word rather than a GUID.
std::ostream &operator<<(std::ostream &out, const Annotation &a) {
    out << "{hwnd " << a.hwnd << ", object " << a.object << ", child " << a.child << ", "
        << (IsEqualGUID(a.property, kName)          ? "name"
            : IsEqualGUID(a.property, kDescription) ? "description"
                                                    : "another property")
        << ", '";
    for (wchar_t c : a.text) {
        if (c < 128) {
            out << static_cast<char>(c);
        } else {
            // std::dec puts the stream back to decimal for the numbers that follow.
            out << "\\u" << std::hex << std::setw(4) << std::setfill('0')
                << static_cast<unsigned>(c) << std::dec;
        }
    }
    return out << "'" << (a.windowAlive ? "" : ", window gone") << "}";
}

// Records what it is asked; every call succeeds.
class RecordingServices : public IAccPropServices, public IClassFactory {
public:
    // One entry per SetHwndPropStr call, in the order the calls arrive.
    std::vector<Annotation> set;
    std::vector<Annotation> cleared; // one per property cleared, with no text
    // Counts CreateInstance calls. The first test expects one AccessibleNames to create the
    // services exactly once.
    int instances = 0;

    // IUnknown, shared by both faces; it lives as long as the test.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override {
        // Both IID_IUnknown and the services interface go to the IAccPropServices base, so every
        // query for IUnknown returns the same pointer whichever face it is asked through.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, kAccPropServicesInterface)) {
            *out = static_cast<IAccPropServices *>(this);
        } else if (IsEqualIID(iid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory *>(this);
        } else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    // The counts are fixed because no Release ever frees the object: it is a fixture member,
    // destroyed with the fixture.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IClassFactory
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *outer, REFIID iid, void **out) override {
        // Aggregation is refused, as the recorder cannot act as part of another object.
        if (outer) {
            return CLASS_E_NOAGGREGATION;
        }
        // Counted before the interface is looked up, so a request for an interface it lacks still
        // counts as an instance.
        ++instances;
        return static_cast<IAccPropServices *>(this)->QueryInterface(iid, out);
    }
    // Nothing can unload the recorder, so there is no lock to keep.
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    // IAccPropServices: the HWND-based calls recorded, the others refused.
    HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND hwnd, DWORD object, DWORD child,
                                             MSAAPROPID property, LPCWSTR text) override {
        // windowAlive is taken now, while the handle is still tested for being a window; the text
        // is copied into the record.
        set.push_back({hwnd, object, child, property, text, IsWindow(hwnd) != FALSE});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND hwnd, DWORD object, DWORD child,
                                             const MSAAPROPID *properties, int count) override {
        for (int i = 0; i < count; ++i) {
            // A single clear of three properties records three entries, each with empty text.
            cleared.push_back({hwnd, object, child, properties[i], L"", IsWindow(hwnd) != FALSE});
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE *, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE *, DWORD, const MSAAPROPID *, int,
                                            IAccPropServer *, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearProps(const BYTE *, DWORD, const MSAAPROPID *, int) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID *, int,
                                                IAccPropServer *, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE **,
                                                        DWORD *) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE *, DWORD, HWND *, DWORD *,
                                                          DWORD *) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID *, int,
                                                 IAccPropServer *, AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID *, int) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE **, DWORD *) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE *, DWORD, HMENU *,
                                                           DWORD *) override {
        return E_NOTIMPL;
    }
};

// The three texts one language should give; language is matched against OBRIN_EXPECT.
struct Expected {
    const char *language;
    std::wstring year, back, on;
};

// The words of each language, read from its catalogue by eye.
const Expected kExpected[] = {
    {"en", L"Year", L"One year back", L"One year on"},
    {"ja", L"\u5e74", L"\u524d\u306e\u5e74", L"\u6b21\u306e\u5e74"}, // 年, 前の年, 次の年
    {"de", L"Jahr", L"Vorheriges Jahr", L"N\u00e4chstes Jahr"},      // Nächstes Jahr
};

class AccessibleNamesTest : public ::testing::Test {
protected:
    // Runs once before the suite: it loads the standard and date control classes and registers
    // TForm1's window classes, so every test can create windows.
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
        InitCommonControlsEx(&controls);
        TForm1::registerClasses(GetModuleHandleW(nullptr));
    }
    void SetUp() override {
        // COM must be initialised on this thread before a class object can be registered on it.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // REGCLS_MULTIPLEUSE makes every creation of the class in this process go to this one
        // factory, and so to the fixture's recorder.
        ASSERT_EQ(CoRegisterClassObject(kAccPropServicesClass,
                                        static_cast<IClassFactory *>(&services),
                                        CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
                  S_OK);
    }
    // Undoes SetUp in the reverse order: the registration goes before COM is shut down.
    void TearDown() override {
        CoRevokeClassObject(cookie);
        CoUninitialize();
        // The window's WM_DESTROY asks the thread to quit; no later test is to see it.
        MSG message;
        // PM_REMOVE takes every queued message, WM_QUIT included, without dispatching it.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    // A bare 10-by-10 popup of the given class, with no parent, so AccessibleNames can be tested
    // without a TForm1.
    static HWND control(const wchar_t *cls) {
        return CreateWindowExW(0, cls, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }

    RecordingServices services;
    DWORD cookie = 0;
};

TEST_F(AccessibleNamesTest, NamesTheBoxAndDescribesTheButtonsUntilItGoes) {
    HWND box = control(WC_EDITW);
    HWND back = control(WC_BUTTONW);
    HWND on = control(WC_BUTTONW);
    // The texts are given in UTF-8, while the recorder expects UTF-16, so "Nächstes" checks the
    // conversion between the two.
    const AccessibleTexts texts{"Jahr", "Vorheriges Jahr", "Nächstes Jahr"};
    {
        const AccessibleNames names(box, back, on, texts);
        EXPECT_EQ(services.instances, 1);
        const std::vector<Annotation> expected{
            {box, kClient, CHILDID_SELF, kName, L"Jahr", true},
            {back, kClient, CHILDID_SELF, kDescription, L"Vorheriges Jahr", true},
            {on, kClient, CHILDID_SELF, kDescription, L"N\u00e4chstes Jahr", true}};
        // Both sides are sorted, as the order of the three calls is not part of what is checked.
        EXPECT_EQ(sorted(services.set), sorted(expected));
        EXPECT_TRUE(services.cleared.empty());
    }
    const std::vector<Annotation> cleared{{box, kClient, CHILDID_SELF, kName, L"", true},
                                          {back, kClient, CHILDID_SELF, kDescription, L"", true},
                                          {on, kClient, CHILDID_SELF, kDescription, L"", true}};
    EXPECT_EQ(sorted(services.cleared), sorted(cleared));
    // Clearing adds no sets: the count is still the three made at construction.
    EXPECT_EQ(services.set.size(), 3u);
    for (HWND hwnd : {box, back, on}) {
        DestroyWindow(hwnd);
    }
}

// Returns the kExpected entry whose language equals OBRIN_EXPECT exactly. Unset or unlisted values
// such as "en-US" give null, and the test skips.
const Expected *expectedForEnvironment() {
    const char *language = std::getenv("OBRIN_EXPECT");
    for (const Expected &e : kExpected) {
        if (language && std::string(language) == e.language) {
            return &e;
        }
    }
    return nullptr;
}

TEST_F(AccessibleNamesTest, TheWindowSpeaksTheUsersLanguageAndClearsOnDestroy) {
    const Expected *expected = expectedForEnvironment();
    if (!expected) {
        GTEST_SKIP() << "run by ctest with LC_ALL and OBRIN_EXPECT set";
    }
    FakeBeep beeper;
    FakeClock clock;
    // Building the form creates its controls and their annotations through the recorder registered
    // in SetUp.
    TForm1 form(GetModuleHandleW(nullptr), beeper, clock);
    // The buttons keep the names they show, "-" and "+": only their descriptions are given.
    const std::vector<Annotation> set{
        {form.Edit1, kClient, CHILDID_SELF, kName, expected->year, true},
        {form.Button1, kClient, CHILDID_SELF, kDescription, expected->back, true},
        {form.Button2, kClient, CHILDID_SELF, kDescription, expected->on, true}};
    EXPECT_EQ(sorted(services.set), sorted(set));
    EXPECT_TRUE(services.cleared.empty());

    // Closed as by the user: WM_DESTROY clears them while the controls still exist.
    const HWND box = form.Edit1, back = form.Button1, on = form.Button2;
    // Only the top-level window is destroyed; its controls go with it.
    DestroyWindow(form.handle());
    // The box no longer exists, yet every clear below records it as alive, so the clearing
    // happened during WM_DESTROY.
    EXPECT_FALSE(IsWindow(box));
    const std::vector<Annotation> cleared{{box, kClient, CHILDID_SELF, kName, L"", true},
                                          {back, kClient, CHILDID_SELF, kDescription, L"", true},
                                          {on, kClient, CHILDID_SELF, kDescription, L"", true}};
    EXPECT_EQ(sorted(services.cleared), sorted(cleared));
    EXPECT_EQ(services.set.size(), 3u);
}

// Here the form is never destroyed by the test: its destructor, at the end of the scope, must take
// the window and the annotations with it.
TEST_F(AccessibleNamesTest, AWindowDestroyedWithItsObjectClearsToo) {
    HWND box = nullptr;
    {
        FakeBeep beeper;
        FakeClock clock;
        TForm1 form(GetModuleHandleW(nullptr), beeper, clock);
        box = form.Edit1;
        // ASSERT stops the test here, so the clear checks below never run on a form that made the
        // wrong number of annotations.
        ASSERT_EQ(services.set.size(), 3u);
    }
    EXPECT_FALSE(IsWindow(box));
    ASSERT_EQ(services.cleared.size(), 3u);
    EXPECT_TRUE(std::any_of(services.cleared.begin(), services.cleared.end(),
                            [box](const Annotation &a) { return a.hwnd == box; }));
    // Every clear, not only the box's, must have come while its control still existed.
    for (const Annotation &a : services.cleared) {
        EXPECT_TRUE(a.windowAlive);
    }
}

} // namespace
} // namespace obrin::win32
