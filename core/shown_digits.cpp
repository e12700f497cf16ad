#include "shown_digits.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace zolvani::detail {
namespace {

// The 15 significant digits of the largest double cut rather than rounded: its rounded form,
// 1.79769313486232E+308, lies beyond the range and could not be read back.
constexpr std::string_view LargestWritableDigits = "179769313486231";

// Room for either text written below; the longest, "2.2250738585072014e-308", takes 23 bytes.
constexpr std::size_t LongestText = 32;

// The exponent after an 'e' of {fmt}'s: a sign and digits.
int readExponent(const char* sign, const char* end) {
    int exponent = 0;
    for (const char* digit = sign + 1; digit < end; ++digit) {
        exponent = exponent * 10 + (*digit - '0');
    }
    return *sign == '-' ? -exponent : exponent;
}

// The 15 digits correctly rounded from the exact binary value; {fmt}'s "{:.14e}" ("d.ddd...e+dd").
ShownDigits exactlyRounded(double magnitude) {
    std::array<char, LongestText> text{};
    const char* end = fmt::format_to(text.data(), FMT_COMPILE("{:.14e}"), magnitude);
    ShownDigits shown{};
    shown.digits[0] = text[0];
    std::copy_n(text.data() + 2, ShownSignificantDigits - 1, shown.digits.data() + 1);
    shown.exponent = readExponent(text.data() + 2 + ShownSignificantDigits, end);
    shown.length = ShownSignificantDigits;
    return shown;
}

// Whether `hundredths` of a unit in the 15th of the digits `shown` may be as little as half a unit
// in the last place of `magnitude`, a normal double. With magnitude = f * 2^k (f from 0.5 to 1), half
// a unit in the last place is 2^(k-54), so its ratio to the magnitude is 2^-54 / f; the magnitude is
// below (first digit + 1) * 10^14 units. The slack covers the rounding of the products.
bool isWithinHalfUlp(int hundredths, double magnitude, const ShownDigits& shown) {
    constexpr double HundredthsPerUnitOverTwoTo54 = 1e16 / 18014398509481984.0;  // 100 * 10^14 / 2^54
    int binaryExponent = 0;
    const double f = std::frexp(magnitude, &binaryExponent);
    return hundredths * f <= (shown.digits[0] - '0' + 1) * HundredthsPerUnitOverTwoTo54 * (1 + 1e-12);
}

// Adds one to the last of the 15 digits, carrying; 999...9 becomes 1 with the exponent one up.
void roundUp(ShownDigits& shown) {
    std::size_t i = ShownSignificantDigits;
    while (i > 0 && shown.digits[i - 1] == '9') {
        shown.digits[--i] = '0';
    }
    if (i == 0) {
        shown.digits[0] = '1';
        ++shown.exponent;
    } else {
        ++shown.digits[i - 1];
    }
}

// Cuts the fifteenth digit at the top of the range and drops trailing zeros from the first `length`
// digits.
ShownDigits trimmed(ShownDigits shown) {
    if (shown.exponent == 308 && std::string_view(shown.digits.data(), shown.digits.size()) > LargestWritableDigits) {
        std::copy(LargestWritableDigits.begin(), LargestWritableDigits.end(), shown.digits.begin());
        shown.length = ShownSignificantDigits;
    }
    while (shown.length > 1 && shown.digits[shown.length - 1] == '0') {
        --shown.length;
    }
    return shown;
}

}  // namespace

ShownDigits shownDigits(double magnitude) {
    if (magnitude < std::numeric_limits<double>::min()) {
        // A subnormal value's last place is too coarse for the shortest form to decide anything.
        return trimmed(exactlyRounded(magnitude));
    }
    // The shortest digits that read back as the value: Dragonbox, through {fmt}'s "{}", which
    // writes "1234.5", "0.00012" or "1.5e-07".
    std::array<char, LongestText> text;
    const char* const end = fmt::format_to(text.data(), FMT_COMPILE("{}"), magnitude);
    const char* const begin = text.data();
    const char* const mark = std::find(begin, end, 'e');
    // Only a value below 1 has leading zeros, "0.000" ahead of its first digit.
    const char* digit = begin;
    int exponent = mark == end ? 0 : readExponent(mark + 1, end);
    if (*digit == '0') {
        for (digit += 2; *digit == '0'; ++digit) {
            --exponent;
        }
        --exponent;
    }
    std::array<char, LongestText> all;
    std::size_t count = 0;
    std::size_t beforePoint = 0;
    for (; digit != mark; ++digit) {
        if (*digit == '.') {
            beforePoint = count;
        } else {
            all[count++] = *digit;
        }
    }
    if (begin[0] != '0') {
        exponent += static_cast<int>(beforePoint == 0 ? count : beforePoint) - 1;
    }
    ShownDigits shown{};
    shown.exponent = exponent;
    shown.length = std::min(count, shown.digits.size());
    std::copy_n(all.data(), shown.length, shown.digits.data());
    std::fill(shown.digits.begin() + static_cast<std::ptrdiff_t>(shown.length), shown.digits.end(), '0');
    // The shortest form lies within half a unit in the last place of the value, which is less than
    // 0.112 of a unit in the 15th digit. So one of 15 digits or fewer is the rounded value itself,
    // and a longer one rounds as the value does unless a half lies within that distance of its
    // digits past the 15th: only then is the exact, slower rounding needed.
    if (count > ShownSignificantDigits) {
        // The 16th and 17th digits (a shortest form has no more), in hundredths of a unit in the 15th.
        const int beyond = (all[ShownSignificantDigits] - '0') * 10 +
                           (count > ShownSignificantDigits + 1 ? all[ShownSignificantDigits + 1] - '0' : 0);
        const int fromHalf = beyond > 50 ? beyond - 50 : 50 - beyond;
        if (isWithinHalfUlp(fromHalf, magnitude, shown)) {
            shown = exactlyRounded(magnitude);
        } else if (beyond > 50) {
            roundUp(shown);
        }
    }
    return trimmed(shown);
}

}  // namespace zolvani::detail
