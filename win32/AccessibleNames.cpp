#include "AccessibleNames.h"

#include "Utf16.h"

#include <objbase.h>
#include <oleacc.h>

#include <string>

namespace obrin::win32 {

namespace {

// The ids written out as Microsoft documents them: mingw-w64's import libraries resolve some of
// oleacc's ids (IID_IAccessible) to the address of an import stub rather than to the GUID, which
// COM then refuses with E_NOINTERFACE.
constexpr CLSID kAccPropServicesClass{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kName{
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kDescription{
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

// The control's own accessible object, not one of its parts.
constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

} // namespace

AccessibleNames::AccessibleNames(HWND yearBox, HWND back, HWND on, const AccessibleTexts &texts)
    : yearBox_(yearBox), back_(back), on_(on) {
    // The annotations are made through COM. S_FALSE (already in this apartment) is left as
    // S_OK is; a thread in another kind of apartment is left as it is.
    inApartment_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                kAccPropServicesInterface,
                                reinterpret_cast<void **>(&services_)))) {
        services_ = nullptr;
        return;
    }
    // A failed annotation leaves the system's own name or description, which is all it can be.
    const auto annotate = [this](HWND control, const MSAAPROPID &property, std::string_view text) {
        const std::wstring wide = toUtf16(text);
        services_->SetHwndPropStr(control, kClient, CHILDID_SELF, property, wide.c_str());
    };
    annotate(yearBox_, kName, texts.yearBoxName);
    annotate(back_, kDescription, texts.backDescription);
    annotate(on_, kDescription, texts.onDescription);
}

AccessibleNames::~AccessibleNames() {
    if (services_) {
        services_->ClearHwndProps(yearBox_, kClient, CHILDID_SELF, &kName, 1);
        services_->ClearHwndProps(back_, kClient, CHILDID_SELF, &kDescription, 1);
        services_->ClearHwndProps(on_, kClient, CHILDID_SELF, &kDescription, 1);
        services_->Release();
    }
    if (inApartment_) {
        CoUninitialize();
    }
}

} // namespace obrin::win32
