#pragma once

#include <array>
#include <cstddef>

namespace zolvani::detail {

inline constexpr int ShownSignificantDigits = 15;

struct ShownDigits {
    std::array<char, ShownSignificantDigits> digits;  // ASCII, the first one non-zero
    std::size_t length;                               // digits left once trailing zeros are dropped
    int exponent;                                     // decimal exponent of the first digit
};

// The significant digits that FormatNumber shows of a finite `magnitude` above zero: the value
// rounded to 15 significant digits, to nearest as the exact binary value lies (ties to even).
// Near the top of the range, where rounding up would give a number beyond the largest double, the
// fifteenth digit is cut instead. Any C locale; never fails.
ShownDigits shownDigits(double magnitude);

}  // namespace zolvani::detail
