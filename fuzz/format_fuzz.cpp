// Eight bytes as a double into FormatNumber with each decimal separator. For every finite value
// the text has the general form, ParseNumber in the same locale reads it back as exactly
// RoundTrip of the value, and writing RoundTrip of the value gives the same text again.
#include "fuzz_check.h"
#include "number_text.h"
#include "separators.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t MostSignificantDigits = 15;

std::string_view digitsAt(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return text.substr(start, at - start);
}

// The general form: an optional "-", whole digits without a needless leading zero, optionally the
// separator and fraction digits without trailing zeros, and an exponent "E", a sign and at least
// two digits exactly where the decimal exponent is below -4 or 15 and above; at most 15
// significant digits; zero only as "0".
bool hasGeneralForm(std::string_view text, std::string_view separator) {
    std::size_t at = 0;
    const bool negative = text.starts_with('-');
    at += negative ? 1 : 0;
    const std::string_view whole = digitsAt(text, at);
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) {
        return false;
    }
    std::string_view fraction;
    if (text.substr(at).starts_with(separator)) {
        at += separator.size();
        fraction = digitsAt(text, at);
        if (fraction.empty() || fraction.back() == '0') {
            return false;
        }
    }
    const std::size_t leadingFractionZeros = std::min(fraction.find_first_not_of('0'), fraction.size());
    const bool isZero = whole == "0" && leadingFractionZeros == fraction.size();
    if (isZero) {
        return text == "0";
    }
    const std::size_t significant =
        whole == "0" ? fraction.size() - leadingFractionZeros : whole.size() + fraction.size();
    if (significant > MostSignificantDigits) {
        return false;
    }
    if (at == text.size()) {
        // Fixed form: the decimal exponent lies in [-4, 14].
        return whole == "0" ? leadingFractionZeros <= 3 : whole.size() <= MostSignificantDigits;
    }
    if (text[at] != 'E' || at + 1 == text.size() || (text[at + 1] != '+' && text[at + 1] != '-')) {
        return false;
    }
    const bool negativeExponent = text[at + 1] == '-';
    at += 2;
    const std::string_view exponentDigits = digitsAt(text, at);
    if (at != text.size() || exponentDigits.size() < 2 || (exponentDigits.size() > 2 && exponentDigits.front() == '0')) {
        return false;
    }
    if (whole.size() != 1 || whole == "0") {
        return false;
    }
    int exponent = 0;
    for (const char digit : exponentDigits) {
        exponent = exponent * 10 + (digit - '0');
    }
    return negativeExponent ? exponent > 4 : exponent >= static_cast<int>(MostSignificantDigits);
}

bool sameDouble(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return 0;
    }
    const double rounded = zolvani::RoundTrip(value);
    for (const std::string_view separator : DecimalSeparators) {
        const std::string text = zolvani::FormatNumber(value, separator);
        require(hasGeneralForm(text, separator), "FormatNumber writes the general form", text);
        const zolvani::ParseResult read = zolvani::ParseNumber(text, separator);
        require(read.ok(), "ParseNumber takes what FormatNumber writes", text);
        require(sameDouble(read.value(), rounded), "ParseNumber reads back RoundTrip of the value", text);
        require(zolvani::FormatNumber(rounded, separator) == text, "RoundTrip changes nothing shown", text);
    }
    return 0;
}
