#pragma once

#include <string_view>

namespace zolvani::detail {

struct DecimalValue {
    double value;     // nearest double; +-infinity on overflow, a signed zero on underflow
    bool outOfRange;  // the number lies beyond what a double holds
};

// Converts a number already checked by scanNumber (optional sign, digits with at most one
// `separator`, optional exponent) to the nearest double.
DecimalValue convertDecimal(std::string_view number, std::string_view separator);

}  // namespace zolvani::detail
