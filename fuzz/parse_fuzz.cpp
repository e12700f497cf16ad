// Any bytes as a text into ParseNumber, with each decimal separator, and into LeadingNumber.
// Beyond never crashing: an accepted text gives a finite double; a text read with "," or U+066B
// gives exactly what the same text with "." gives when read with ".", and is refused if it holds
// a "."; and both readers agree with the C library's strtod, read in the C locale, wherever
// their syntax meets its own.
//
// Input: a control byte, then the text. When the control byte is 7 modulo 8, the next two bytes
// give the sizes of a prefix and of a piece, and the text is that prefix, the piece repeated
// (up to 100,000 bytes in all, as the control byte's high bits say) and the rest of the input:
// long texts such as "0." followed by thousands of zeros and "1E+99990" stay in reach.
#include "fuzz_check.h"
#include "number_text.h"
#include "separators.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using zolvani::NumberError;
using zolvani::ParseResult;

constexpr std::size_t LongestText = 100'000;

// The helpers that build and rewrite texts go uninstrumented (no_sanitize "coverage"): their loop
// counts are no coverage of the code under test, and would only make the fuzzer hoard long texts.
[[clang::no_sanitize("coverage")]] std::string textOf(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < 3 || static_cast<std::uint8_t>(input[0]) % 8 != 7) {
        return std::string(input.substr(input.empty() ? 0 : 1));
    }
    // Halves the size for every two steps below the top of the control byte, so that most long
    // texts stay short enough for a brisk run and one in 32 reaches the full 100,000 bytes.
    const std::size_t wanted = LongestText >> ((255 - static_cast<std::uint8_t>(input[0])) / 16);
    std::string_view rest = input.substr(3);
    const std::string_view prefix = rest.substr(0, static_cast<std::uint8_t>(input[1]));
    rest.remove_prefix(prefix.size());
    const std::string_view piece = rest.substr(0, static_cast<std::uint8_t>(input[2]));
    rest.remove_prefix(piece.size());
    const std::size_t room = wanted > prefix.size() + rest.size() ? wanted - prefix.size() - rest.size() : 0;
    const std::size_t repeated = piece.empty() ? 0 : room / piece.size() * piece.size();
    std::string text(prefix.size() + repeated + rest.size(), '\0');
    prefix.copy(text.data(), prefix.size());
    // Lays down the piece once, then doubles the run of whole pieces written so far.
    char* const run = text.data() + prefix.size();
    std::size_t written = piece.copy(run, repeated);
    while (written < repeated) {
        const std::size_t more = std::min(written, repeated - written);
        std::memcpy(run + written, run, more);
        written += more;
    }
    rest.copy(run + repeated, rest.size());
    return text;
}

bool sameDouble(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool sameResult(const ParseResult& a, const ParseResult& b) {
    return a.ok() == b.ok() && (a.ok() ? sameDouble(a.value(), b.value()) : a.error() == b.error());
}

[[clang::no_sanitize("coverage")]] std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::size_t count = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, at + from.size())) {
        ++count;
    }
    std::string out;
    out.reserve(text.size() - count * from.size() + count * to.size());
    std::size_t at = 0;
    for (std::size_t found = 0; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size()) {
        out.append(text.substr(at, found - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

// The blanks that may stand around a number, by code point: space, tabs and line ends, and the
// Unicode space separators (category Zs) and line and paragraph separators.
constexpr char32_t BlankCodePoints[] = {
    0x20,   0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
    0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

[[clang::no_sanitize("coverage")]] std::string utf8(char32_t code) {
    if (code < 0x80) {
        return std::string(1, static_cast<char>(code));
    }
    if (code < 0x800) {
        return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    }
    return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

[[clang::no_sanitize("coverage")]] std::string_view withoutBlanks(std::string_view text) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const char32_t code : BlankCodePoints) {
            const std::string blank = utf8(code);
            while (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            while (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// strtod, the reference below, follows the process locale: nothing here or in libFuzzer calls
// setlocale, so the process stays in the C locale, where strtod's decimal point is ".".

// What ParseNumber(text, ".") must give. Within the characters of a decimal number strtod's
// syntax is ParseNumber's; anything else (inf, nan, hexadecimal, blanks inside) is refused.
ParseResult expectedWithDot(std::string_view text) {
    const std::string number(withoutBlanks(text));
    if (number.empty() || number.find_first_not_of("0123456789.+-eE") != std::string::npos) {
        return ParseResult::failure(NumberError::NotANumber);
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size()) {
        return ParseResult::failure(NumberError::NotANumber);
    }
    if (errno == ERANGE && (std::isinf(value) || value == 0.0)) {
        return ParseResult::failure(NumberError::OutOfRange);
    }
    return ParseResult::success(value);
}

// LeadingNumber reads the prefix that strtod reads, wherever strtod starts on a decimal number:
// a sign or none, then a digit or ".", but not the "0x" of hexadecimal.
void checkLeadingNumber(const std::string& text) {
    const std::string_view number = std::string_view(text).substr(!text.empty() && (text[0] == '+' || text[0] == '-'));
    const bool decimalStart = !number.empty() && ((number[0] >= '0' && number[0] <= '9') || number[0] == '.');
    const bool hexadecimal = number.size() > 1 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
    const double leading = zolvani::LeadingNumber(text);
    if (!decimalStart || hexadecimal) {
        return;
    }
    require(sameDouble(leading, std::strtod(text.c_str(), nullptr)), "LeadingNumber reads what strtod reads", text);
}

void checkParseNumber(const std::string& text) {
    const ParseResult withDot = zolvani::ParseNumber(text, ".");
    require(!withDot.ok() || std::isfinite(withDot.value()), "an accepted text is finite", text);
    require(sameResult(withDot, expectedWithDot(text)), "ParseNumber with \".\" gives what strtod gives", text);

    for (const std::string_view separator : DecimalSeparators) {
        if (separator == ".") {
            continue;
        }
        const ParseResult result = zolvani::ParseNumber(text, separator);
        require(!result.ok() || std::isfinite(result.value()), "an accepted text is finite", text);
        // The separator is all that differs between locales, in either direction, and a "." is
        // no decimal point where the separator is another.
        if (text.find('.') != std::string::npos) {
            require(!result.ok() && result.error() == NumberError::NotANumber, "\".\" refused with another separator",
                    text);
        } else {
            require(sameResult(result, zolvani::ParseNumber(replaced(text, separator, "."), ".")),
                    "the separator read as \".\" with \".\"", text);
        }
        if (text.find(separator) == std::string::npos) {
            const std::string written = replaced(text, ".", separator);
            require(sameResult(withDot, zolvani::ParseNumber(written, separator)),
                    "\".\" written as the separator reads the same", written);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = textOf(data, size);
    checkParseNumber(text);
    checkLeadingNumber(text);
    return 0;
}
