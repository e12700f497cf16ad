#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace zolvani {
namespace {

constexpr int SignificantDigits = 15;

// The 15 significant digits of the largest double cut rather than rounded: its rounded form,
// 1.79769313486232E+308, lies beyond the range and could not be read back.
constexpr std::string_view LargestWritableDigits = "179769313486231";

struct Rounded {
    std::array<char, SignificantDigits> digits;
    int exponent;           // decimal exponent of the first digit
    std::size_t length;     // significant digits left once trailing zeros are dropped
};

Rounded roundToSignificantDigits(double magnitude) {
    // "d.dddddddddddddde+dd": to_chars rounds the exact binary value, ties to even.
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific,
                      SignificantDigits - 1)
            .ptr;
    Rounded r{};
    r.digits[0] = text[0];
    std::copy(text.data() + 2, text.data() + 1 + SignificantDigits, r.digits.data() + 1);
    const char* exponentStart = text.data() + 2 + SignificantDigits;  // after 'e'
    if (*exponentStart == '+') {
        ++exponentStart;
    }
    std::from_chars(exponentStart, end, r.exponent);
    if (r.exponent == 308 && std::string_view(r.digits.data(), r.digits.size()) > LargestWritableDigits) {
        std::copy(LargestWritableDigits.begin(), LargestWritableDigits.end(), r.digits.begin());
    }
    r.length = SignificantDigits;
    while (r.length > 1 && r.digits[r.length - 1] == '0') {
        --r.length;
    }
    return r;
}

void appendExponent(std::string& out, int exponent) {
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    std::array<char, 4> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    out.append(digits.data(), end);
}

}  // namespace

std::string FormatNumber(double value, std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0.0) {
        return "0";  // never "-0"
    }
    const Rounded r = roundToSignificantDigits(std::fabs(value));
    const std::string_view digits(r.digits.data(), r.length);

    std::string out;
    out.reserve(24 + decimalSeparator.size());
    if (value < 0) {
        out += '-';
    }
    if (r.exponent < -4 || r.exponent >= SignificantDigits) {
        out += digits.front();
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        appendExponent(out, r.exponent);
    } else if (r.exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(r.exponent) + 1;
        out += digits.substr(0, wholeDigits);
        if (digits.size() > wholeDigits) {
            out += decimalSeparator;
            out += digits.substr(wholeDigits);
        } else {
            out.append(wholeDigits - digits.size(), '0');
        }
    } else {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-r.exponent - 1), '0');
        out += digits;
    }
    return out;
}

double RoundTrip(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    return LeadingNumber(FormatNumber(value, "."));
}

}  // namespace zolvani
