/*
 * Tells a written zero from an underflow by ignoring exponent digits: "0E5" gives false, "1E-400"
 * true.
 */
#include "decimal_conversion.h"

#include <algorithm>

namespace zolvani::detail {

bool hasNonZeroDigit(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    return std::any_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace zolvani::detail
