/*
 * Finds the dots per inch and window sizes, using the per-monitor functions where user32 exports
 * them and the system-wide ones otherwise. Both lookups are done at the first call and kept in
 * static variables, null included, so later calls cost no search.
 */
#include "display_scale.h"

namespace zolvani::win32 {

namespace {

// Windows 10 version 1607 added the per-monitor functions; older systems lack them, so they are
// looked up at run time.
template <typename Function>
Function user32Function(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

unsigned systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned>(dpi) : StandardDpi;
}

unsigned dpiOfWindow(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        // GetDpiForWindow gives 0 for an invalid handle; the system's value is used then.
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return dpi;
        }
    }
    return systemDpi();
}

RECT outerRectForClient(RECT client, DWORD style, DWORD extendedStyle, unsigned dpi) {
    using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    RECT outer = client;
    if (adjustForDpi != nullptr) {
        adjustForDpi(&outer, style, FALSE, extendedStyle, dpi);
    } else {
        // Without the newer function the frame is measured with the system's metrics and dpi goes
        // unused.
        AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    }
    return outer;
}

}  // namespace zolvani::win32
