#pragma once

#include <windows.h>

namespace zolvani::win32 {

inline constexpr unsigned StandardDpi = 96;

// The dots per inch that the system's stock fonts and metrics are made for.
unsigned systemDpi();

// The dots per inch of the monitor that shows `window`; the system's where Windows cannot tell
// one monitor from another (before Windows 10 version 1607).
unsigned dpiOfWindow(HWND window);

// The outer rectangle of a top-level window whose client area is `client`, at `dpi`.
RECT outerRectForClient(RECT client, DWORD style, DWORD extendedStyle, unsigned dpi);

}  // namespace zolvani::win32
