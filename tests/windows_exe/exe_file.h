#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

namespace zolvani::test {

// The built zolva101.exe, by the path the build gives it from the test's working folder, with
// Windows' separators.
inline std::wstring exeFile() {
    const std::string path = ZOLVANI_EXE_FILE;
    std::wstring wide(path.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

}  // namespace zolvani::test
