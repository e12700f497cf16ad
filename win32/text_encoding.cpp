/*
 * Converts text between UTF-16 and UTF-8 with two calls each way: the first measures the result,
 * the second fills a string of that size.
 */
#include "text_encoding.h"

#include <windows.h>

#include <climits>

namespace zolvani::win32 {

namespace {

// The conversion functions count in int; a longer text than that never reaches a box.
int lengthOf(std::size_t size) { return size > INT_MAX ? INT_MAX : static_cast<int>(size); }

}  // namespace

std::string utf8FromUtf16(std::wstring_view text) {
    // The conversion function treats a length of 0 as an error, so empty text returns early.
    if (text.empty()) {
        return {};
    }
    const int units = lengthOf(text.size());
    // With an explicit length no terminator is counted, so the string gets its exact size: "é" is
    // one UTF-16 unit and gives 2 bytes.
    std::string converted(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, converted.data(), lengthOf(converted.size()), nullptr, nullptr);
    return converted;
}

std::wstring utf16FromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int bytes = lengthOf(text.size());
    std::wstring converted(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0)),
                           L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, converted.data(), lengthOf(converted.size()));
    return converted;
}

}  // namespace zolvani::win32
