/*
 * Turns a double into text in one of three layouts, chosen by the decimal exponent of the digits
 * that shownDigits returns. textLength works out the exact size first and FormatNumber then fills
 * a buffer of that size through a moving pointer, so both must treat each layout alike. RoundTrip
 * sends the text back through LeadingNumber to get the rounded value.
 */
#include "number_text.h"
#include "shown_digits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zolvani {
namespace {

constexpr int SignificantDigits = detail::ShownSignificantDigits;

// The exponent is the one after rounding: 999999999999999.9 rounds up to 1 with exponent 15 and so
// takes the exponent form.
bool inExponentForm(int exponent) { return exponent < -4 || exponent >= SignificantDigits; }

// The length of the text FormatNumber writes, so the text is made once at its full size.
std::size_t textLength(bool negative, const detail::ShownDigits& r, std::size_t separatorLength) {
    const std::size_t sign = negative ? 1 : 0;
    if (inExponentForm(r.exponent)) {
        const std::size_t fraction = r.length > 1 ? separatorLength + r.length - 1 : 0;
        const std::size_t exponentDigits = r.exponent <= -100 || r.exponent >= 100 ? 3 : 2;
        return sign + 1 + fraction + 2 + exponentDigits;
    }
    if (r.exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(r.exponent) + 1;
        // 1200 has digits "12" and exponent 3, so it takes four places and no separator; 12.5
        // takes three digits plus the separator.
        return sign + std::max(wholeDigits, r.length) + (r.length > wholeDigits ? separatorLength : 0);
    }
    // 0.00012 has digits "12" and exponent -4: 1 + 1 + 3 + 2 = 7 with a one-byte separator.
    return sign + 1 + separatorLength + static_cast<std::size_t>(-r.exponent - 1) + r.length;
}

char* put(char* out, std::string_view part) { return std::copy(part.begin(), part.end(), out); }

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
    const detail::ShownDigits r = detail::shownDigits(std::fabs(value));
    const std::string_view digits(r.digits.data(), r.length);

    // Made full of zeros, so the zeros that pad a whole number or lead a small one are in place.
    std::string text(textLength(value < 0, r, decimalSeparator.size()), '0');
    char* out = text.data();
    if (value < 0) {
        *out++ = '-';
    }
    if (inExponentForm(r.exponent)) {
        *out++ = digits.front();
        if (digits.size() > 1) {
            out = put(put(out, decimalSeparator), digits.substr(1));
        }
        // "E", a sign and at least two digits: E+05, E-308.
        *out++ = 'E';
        *out++ = r.exponent < 0 ? '-' : '+';
        int magnitude = r.exponent < 0 ? -r.exponent : r.exponent;
        // Writes backwards from the last place; once magnitude is 0 the places left get '0', so 5
        // becomes "05".
        for (char* digit = text.data() + text.size() - 1; digit >= out; --digit, magnitude /= 10) {
            *digit = static_cast<char>('0' + magnitude % 10);
        }
    } else if (r.exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(r.exponent) + 1;
        // substr stops at the digits there are, so 1200 writes "12" and the prefilled zeros
        // complete it.
        out = put(out, digits.substr(0, wholeDigits));
        if (digits.size() > wholeDigits) {
            put(put(out, decimalSeparator), digits.substr(wholeDigits));
        }
    } else {
        out = put(out + 1, decimalSeparator);  // after the leading "0"
        put(out + (-r.exponent - 1), digits);
    }
    return text;
}

double RoundTrip(double value) {
    // Without this an infinity or NaN would come back as 0, since LeadingNumber finds no number in
    // "inf" or "nan".
    if (!std::isfinite(value)) {
        return value;
    }
    return LeadingNumber(FormatNumber(value, "."));
}

}  // namespace zolvani
