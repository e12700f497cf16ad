#pragma once

#include <windows.h>

#include <string>

namespace zolvani::win32 {

// The whole text of a window or control (WM_GETTEXT), however long.
std::wstring windowText(HWND window);

}  // namespace zolvani::win32
