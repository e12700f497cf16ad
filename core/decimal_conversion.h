#pragma once

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstddef>
#include <string_view>

namespace zolvani::detail {

enum class DecimalStatus { Read, NoNumber, OutOfRange };

struct DecimalRead {
    DecimalStatus status;
    double value;        // nearest double; +-infinity on overflow, a signed zero on underflow
    std::size_t length;  // bytes of `text` that the number takes
};

// Whether the digits of a number text ahead of its exponent hold anything but zeros.
bool hasNonZeroDigit(std::string_view number);

// Reads the number at the start of `text`: an optional + or -, digits with at most one
// `decimalPoint` among, ahead of or after them (at least one digit in all), an optional exponent
// (E or e, optional sign, one or more digits). No blanks, inf, nan or hexadecimal.
// Rounds to nearest (ties to even) with fast_float, whatever the C locale. OutOfRange where the
// number overflows a double or a number with a non-zero digit underflows to zero.
// Inline, since both readers of whole texts and of leading numbers are on the path of every key.
inline DecimalRead readDecimal(std::string_view text, char decimalPoint) {
    // The sign is read here: fast_float takes no leading '+', and would take inf and nan, which
    // start with a letter.
    const char* const last = text.data() + text.size();
    const char* number = text.data();
    const bool negative = number != last && *number == '-';
    if (number != last && (*number == '-' || *number == '+')) {
        ++number;
    }
    if (number == last || !((*number >= '0' && *number <= '9') || *number == decimalPoint)) {
        return {DecimalStatus::NoNumber, 0.0, 0};
    }
    double value = 0.0;
    const fast_float::parse_options options(fast_float::chars_format::general, decimalPoint);
    const auto [end, ec] = fast_float::from_chars_advanced(number, last, value, options);
    if (ec != std::errc()) {
        return {DecimalStatus::NoNumber, 0.0, 0};
    }
    const auto length = static_cast<std::size_t>(end - number);
    const bool outOfRange = std::isinf(value) || (value == 0.0 && hasNonZeroDigit(std::string_view(number, length)));
    return {outOfRange ? DecimalStatus::OutOfRange : DecimalStatus::Read, negative ? -value : value,
            static_cast<std::size_t>(end - text.data())};
}

}  // namespace zolvani::detail
