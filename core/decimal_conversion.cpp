#include "decimal_conversion.h"

#include "number_syntax.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace zolvani::detail {
namespace {

// Whether an out-of-range number overflowed (its magnitude is at least 1) rather than
// underflowed. Only the decimal order of magnitude matters, since a number leaves the range
// only near 1E+308 or 1E-324.
bool overflowed(std::string_view digits) {
    std::size_t pos = 0;
    long long order = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; pos < digits.size() && (isDigit(digits[pos]) || digits[pos] == '.'); ++pos) {
        const char c = digits[pos];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero && c != '0') {
            seenNonZero = true;
            if (afterPoint) {
                --order;
            }
        } else if (seenNonZero && !afterPoint) {
            ++order;
        } else if (!seenNonZero && afterPoint) {
            --order;
        }
    }
    long long exponent = 0;
    if (pos < digits.size()) {  // 'E' or 'e'
        ++pos;
        const bool negative = pos < digits.size() && digits[pos] == '-';
        if (pos < digits.size() && (digits[pos] == '+' || digits[pos] == '-')) {
            ++pos;
        }
        constexpr long long cap = 1'000'000'000;  // far beyond any double; keeps the sum exact
        for (; pos < digits.size() && exponent < cap; ++pos) {
            exponent = exponent * 10 + (digits[pos] - '0');
        }
        exponent = negative ? -exponent : exponent;
    }
    return order + exponent >= 0;
}

DecimalValue convertDotted(std::string_view digits, bool negative) {
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::general);
    DecimalValue result{value, false};
    if (ec == std::errc::result_out_of_range) {
        result.outOfRange = true;
        result.value = overflowed(digits) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (negative) {
        result.value = -result.value;
    }
    return result;
}

}  // namespace

DecimalValue convertDecimal(std::string_view number, std::string_view separator) {
    // from_chars takes neither a leading '+' nor a separator other than '.'.
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        number.remove_prefix(1);
    }
    const std::size_t at = separator == "." ? std::string_view::npos : number.find(separator);
    if (at == std::string_view::npos) {
        return convertDotted(number, negative);
    }
    std::array<char, 64> small{};
    const std::size_t length = number.size() - separator.size() + 1;
    std::string large;
    char* out = small.data();
    if (length > small.size()) {
        large.resize(length);
        out = large.data();
    }
    number.copy(out, at);
    out[at] = '.';
    number.copy(out + at + 1, std::string_view::npos, at + separator.size());
    return convertDotted(std::string_view(out, length), negative);
}

}  // namespace zolvani::detail
