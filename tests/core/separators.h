#pragma once

#include <string>

// Decimal separators the core is tried with: the "." of most English locales, the comma of
// most European ones, and the Arabic decimal separator U+066B, two bytes in UTF-8.
inline const std::string ArabicDecimalSeparator = "\xD9\xAB";

// `text` written with `separator` in place of each ".".
inline std::string withSeparator(const std::string& text, const std::string& separator) {
    std::string out;
    for (char c : text) {
        if (c == '.') {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}
