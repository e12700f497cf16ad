/*
 * Speaks through a zero-sized static child window: a new sentence becomes the window's text, and
 * an accessibility event then tells screen readers to read it. The constructor makes the window a
 * polite live region through the writer function it was given, and announce uses the same writer
 * to choose polite or assertive before the text changes. The default writer goes through COM,
 * which it opens and closes within the one call.
 */
#include "announcer.h"

#include "text_encoding.h"

#include <oleacc.h>

namespace zolvani::win32 {

namespace {

// Declared by the SDK's headers for Windows 8 and later only, or not at all by MinGW-w64's.
constexpr DWORD EventObjectLiveRegionChanged = 0x8019;
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr GUID AccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID AccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

}  // namespace

Announcer::Announcer(HWND parent, HINSTANCE instance, LiveSettingWriter writeLiveSetting)
    : text_(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, parent, nullptr,
                            instance, nullptr)),
      writeLiveSetting_(writeLiveSetting) {
    writeLiveSetting_(text_, LiveSetting::Polite);
}

Announcer::~Announcer() {
    // The parent destroys its children with itself, so the text window may already be gone.
    if (IsWindow(text_)) {
        DestroyWindow(text_);
    }
}

void Announcer::announce(const form::Announcement& announcement) {
    if (announcement.kind == form::Announcement::Kind::None) {
        return;
    }
    writeLiveSetting_(text_, announcement.kind == form::Announcement::Kind::Failure ? LiveSetting::Assertive
                                                                                     : LiveSetting::Polite);
    SetWindowTextW(text_, utf16FromUtf8(announcement.text).c_str());
    // Raised last, so a screen reader that answers at once finds the new setting and text.
    NotifyWinEvent(EventObjectLiveRegionChanged, text_, OBJID_CLIENT, CHILDID_SELF);
}

void Announcer::writeAnnotatedLiveSetting(HWND window, LiveSetting setting) {
    // COM for this thread as long as the call lasts; a thread that has it already keeps its own.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(AccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, AccPropServicesInterface,
                                   reinterpret_cast<void**>(&services)))) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_I4;
        value.lVal = static_cast<LONG>(setting);
        services->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, value);
        services->Release();
    }
    // S_FALSE, for a thread already initialised, is a success too and needs its own
    // CoUninitialize; after a failure such as RPC_E_CHANGED_MODE there is nothing to undo.
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
}

}  // namespace zolvani::win32
