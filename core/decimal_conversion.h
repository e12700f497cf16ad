#pragma once

#include <cstddef>
#include <string_view>

namespace zolvani::detail {

enum class DecimalStatus { Read, NoNumber, OutOfRange };

struct DecimalRead {
    DecimalStatus status;
    double value;        // nearest double; +-infinity on overflow, a signed zero on underflow
    std::size_t length;  // bytes of `text` that the number takes
};

// Reads the number at the start of `text`: an optional + or -, digits with at most one "." (at
// least one digit in all), an optional exponent (E or e, optional sign, digits). No blanks, inf,
// nan or hexadecimal. Rounds to nearest with std::from_chars.
DecimalRead readDecimal(std::string_view text);

}  // namespace zolvani::detail
