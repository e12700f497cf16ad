#pragma once

#include <string>
#include <string_view>

namespace zolvani::win32 {

// The window's texts are UTF-16 (the W functions); the converter reads and writes UTF-8.
std::string utf8FromUtf16(std::wstring_view text);
std::wstring utf16FromUtf8(std::string_view text);

}  // namespace zolvani::win32
