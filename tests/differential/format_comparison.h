#pragma once

// FormatNumber held against the C library's "%.15G", which writes the same general form: 15
// significant digits rounded from the exact binary value, no trailing zeros, exponent form below
// 1E-04 and from 1E+15. Two differences are intended and allowed, nothing else:
// - negative zero, which the C library writes "-0" and FormatNumber "0";
// - the doubles above 1.797693134862315E+308, which the C library rounds up to
//   1.79769313486232E+308, a text beyond the range, and FormatNumber cuts to 1.79769313486231E+308.
// With "," or U+066B the text must be the "." text with the separator in place of the point.

#include "number_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <string>
#include <string_view>
#include <utility>

namespace zolvani::differential {

enum class Difference {
    None,
    MinusZero,     // allowed
    CutAtLargest,  // allowed
    Digits,        // the "." text differs from the C library's
    Separator,     // the "," or U+066B text is not the "." text with that separator
};

inline bool isAllowed(Difference d) {
    return d == Difference::None || d == Difference::MinusZero || d == Difference::CutAtLargest;
}

inline const char* nameOf(Difference d) {
    switch (d) {
    case Difference::None: return "same text";
    case Difference::MinusZero: return "minus zero (allowed)";
    case Difference::CutAtLargest: return "cut near the largest double (allowed)";
    case Difference::Digits: return "digits";
    case Difference::Separator: return "separator";
    }
    return "?";
}

// "%.15G" in the C locale, whatever locale the process has set: a thread-local switch around
// the call, so the reference never picks up a regional decimal separator.
inline std::string ReferenceText(double value) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    std::array<char, 40> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.15G", value);
    uselocale(previous);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// How `ours`, FormatNumber's "." text for `value`, differs from `reference`, the C library's.
inline Difference Classify(double value, std::string_view reference, std::string_view ours) {
    if (ours == reference) {
        return Difference::None;
    }
    if (value == 0.0 && std::signbit(value) && reference == "-0" && ours == "0") {
        return Difference::MinusZero;
    }
    const std::string_view sign = std::signbit(value) ? "-" : "";
    if (reference.starts_with(sign) && ours.starts_with(sign) &&
        reference.substr(sign.size()) == "1.79769313486232E+308" && ours.substr(sign.size()) == "1.79769313486231E+308") {
        return Difference::CutAtLargest;
    }
    return Difference::Digits;
}

inline std::string withSeparator(std::string_view text, std::string_view separator) {
    std::string out;
    for (const char c : text) {
        if (c == '.') {
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

struct Comparison {
    Difference difference;
    std::string reference;
    std::string ours;  // the text that differs: the "." one, or the other separator's
};

inline Comparison Compare(double value) {
    Comparison c{Difference::None, ReferenceText(value), FormatNumber(value, ".")};
    c.difference = Classify(value, c.reference, c.ours);
    if (c.difference == Difference::Digits) {
        return c;
    }
    for (const std::string_view separator : {std::string_view(","), std::string_view("\xD9\xAB")}) {
        std::string text = FormatNumber(value, separator);
        if (text != withSeparator(c.ours, separator)) {
            c.difference = Difference::Separator;
            c.ours = std::move(text);
            return c;
        }
    }
    return c;
}

}  // namespace zolvani::differential
