#pragma once

#include <cstddef>
#include <string_view>

namespace zolvani::detail {

// The pieces of a number as the readers scan them; positions are byte offsets into the text.
struct NumberScan {
    std::size_t end = 0;           // one past the last byte that belongs to the number
    std::size_t digitCount = 0;  // mantissa digits, before and after the decimal point
};

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans digits from `pos`, returning the position after them.
inline std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Scans an optional sign, digits, an optional `separator` with more digits, and an optional
// exponent (E or e, optional sign, at least one digit), starting at `pos`. Stops where the text
// can no longer continue such a number; an exponent mark without digits is left unread.
inline NumberScan scanNumber(std::string_view text, std::size_t pos, std::string_view separator) {
    NumberScan scan;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t intStart = pos;
    pos = skipDigits(text, pos);
    scan.digitCount = pos - intStart;
    if (text.substr(pos, separator.size()) == separator) {
        const std::size_t fracStart = pos + separator.size();
        const std::size_t fracEnd = skipDigits(text, fracStart);
        if (scan.digitCount + (fracEnd - fracStart) > 0) {
            scan.digitCount += fracEnd - fracStart;
            pos = fracEnd;
        }
    }
    if (scan.digitCount > 0 && pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t expPos = pos + 1;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
            ++expPos;
        }
        const std::size_t expEnd = skipDigits(text, expPos);
        if (expEnd > expPos) {
            pos = expEnd;
        }
    }
    scan.end = scan.digitCount > 0 ? pos : 0;
    return scan;
}

}  // namespace zolvani::detail
