/*
 * Accepts a separator of one to eight bytes unless it holds a digit, sign, exponent letter, space,
 * tab or null, and otherwise falls back to a point.
 */
#include "number_text.h"

#include <algorithm>

namespace zolvani {

std::string UsableDecimalSeparator(std::string_view candidate) {
    constexpr std::size_t LongestSeparator = 8;
    const bool clashes = std::any_of(candidate.begin(), candidate.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' ||
               c == '\t' || c == '\0';
    });
    if (candidate.empty() || candidate.size() > LongestSeparator || clashes) {
        return ".";
    }
    return std::string(candidate);
}

}  // namespace zolvani
