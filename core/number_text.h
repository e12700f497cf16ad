#pragma once

#include <string>
#include <string_view>

namespace zolvani {

// Why a text gave no number.
enum class NumberError {
    NotANumber,  // the text is not one number in the expected form
    OutOfRange,  // a number, but beyond what a double holds (or a result that left that range)
};

class [[nodiscard]] ParseResult {
public:
    static ParseResult success(double value) { return {value, NumberError::NotANumber, true}; }
    static ParseResult failure(NumberError error) { return {0.0, error, false}; }

    bool ok() const { return ok_; }
    double value() const { return value_; }       // meaningful only when ok()
    NumberError error() const { return error_; }   // meaningful only when !ok()

private:
    ParseResult(double value, NumberError error, bool ok) : value_(value), error_(error), ok_(ok) {}
    double value_;
    NumberError error_;
    bool ok_;
};

// Returns `candidate` when it can serve as a decimal separator (non-empty, at most 8 bytes, and
// holding no digit, sign, exponent letter or blank), and "." otherwise, so a strange regional
// setting can never make the number syntax ambiguous.
std::string UsableDecimalSeparator(std::string_view candidate);

// Strict reading of a whole text as one number written with `decimalSeparator` (a string, since
// some locales use a multi-byte one).
// Accepts: optional blanks, an optional + or -, digits with at most one separator among, ahead of
// or after them (at least one digit in all), an optional exponent (E or e, an optional sign, one or
// more digits), optional blanks. A blank is a space, a tab, a line end (LF, VT, FF, CR, U+0085,
// U+2028, U+2029) or any other Unicode space separator (U+00A0, U+1680, U+2000 to U+200A, U+202F,
// U+205F, U+3000), in UTF-8. Nothing else: no grouping, no other
// separator, no inf, nan or hexadecimal.
// Rounds to the nearest double (ties to even). Fails with NotANumber on any other text and with
// OutOfRange when the value overflows a double or underflows to zero from a non-zero number.
// Never throws; linear in the length of the text.
ParseResult ParseNumber(std::string_view text, std::string_view decimalSeparator);

// Lenient reading of the number at the start of a text, with "." as its only decimal point
// whatever the locale.
// Reads the longest prefix of the form: optional + or -, digits, optional "." and digits (at
// least one digit in all), optional exponent (E or e, optional sign, one or more digits); stops
// at the first character that cannot continue it and ignores the rest.
// Rounds to the nearest double (ties to even). Gives 0 when the text does not begin with a
// number, +-infinity when the number overflows and a signed zero when it underflows.
// Never fails and never throws.
double LeadingNumber(std::string_view text);

// The general text form of a double with `decimalSeparator`: at most 15 significant digits,
// rounded to nearest (ties to even, as the exact binary value lies), no trailing zeros, no
// separator for a whole value, "-" ahead of a negative value, "0" ahead of the separator below 1
// in magnitude, never "-0", no grouping. Exponent form where the decimal exponent of the rounded
// value is below -4 or 15 and above: mantissa, "E", a sign and at least two digits (1E+15,
// 1.5E-07). Near the top of the range, where rounding up would write a number beyond the largest
// double, the fifteenth digit is cut instead, so ParseNumber takes every text written here.
// Non-finite values (which no conversion writes) come out as "inf", "-inf" or "nan".
// Never fails and never throws.
std::string FormatNumber(double value, std::string_view decimalSeparator);

// The value rounded as FormatNumber shows it: LeadingNumber of FormatNumber(value, "."), so it
// rounds to 15 significant digits in every locale. Non-finite values pass through unchanged.
double RoundTrip(double value);

}  // namespace zolvani
