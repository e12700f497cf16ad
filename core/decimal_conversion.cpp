#include "decimal_conversion.h"

#include <charconv>
#include <limits>

namespace zolvani::detail {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether an out-of-range number overflowed (its magnitude is at least 1) rather than
// underflowed. Only the decimal order of magnitude matters, since a number leaves the range
// only near 1E+308 or 1E-324.
bool overflowed(std::string_view number) {
    std::size_t pos = 0;
    long long order = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; pos < number.size() && (isDigit(number[pos]) || number[pos] == '.'); ++pos) {
        const char c = number[pos];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero && c != '0') {
            seenNonZero = true;
            order -= afterPoint ? 1 : 0;
        } else if (seenNonZero != afterPoint) {  // a whole digit after the first, or a leading zero of the fraction
            order += afterPoint ? -1 : 1;
        }
    }
    long long exponent = 0;
    if (pos < number.size()) {  // at the 'E' or 'e'
        ++pos;
        const bool negative = pos < number.size() && number[pos] == '-';
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
            ++pos;
        }
        constexpr long long cap = 1'000'000'000;  // far beyond any double; keeps the sum exact
        for (; pos < number.size() && exponent < cap; ++pos) {
            exponent = exponent * 10 + (number[pos] - '0');
        }
        exponent = negative ? -exponent : exponent;
    }
    return order + exponent >= 0;
}

}  // namespace

DecimalRead readDecimal(std::string_view text) {
    // from_chars takes no leading '+', and would take inf and nan, which start with a letter.
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t signSize = !text.empty() && (text.front() == '-' || text.front() == '+') ? 1 : 0;
    const std::string_view number = text.substr(signSize);
    if (number.empty() || !(isDigit(number.front()) || number.front() == '.')) {
        return {DecimalStatus::NoNumber, 0.0, 0};
    }
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec == std::errc::invalid_argument) {
        return {DecimalStatus::NoNumber, 0.0, 0};
    }
    const auto length = static_cast<std::size_t>(end - number.data());
    DecimalRead read{DecimalStatus::Read, value, signSize + length};
    if (ec == std::errc::result_out_of_range) {
        read.status = DecimalStatus::OutOfRange;
        read.value = overflowed(number.substr(0, length)) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (negative) {
        read.value = -read.value;
    }
    return read;
}

}  // namespace zolvani::detail
