#include "decimal_conversion.h"
#include "number_text.h"

#include <array>
#include <string>
#include <string_view>

namespace zolvani {
namespace {

// The blanks that may stand around a number, in UTF-8: ASCII space, tabs and line ends, the next
// line, line and paragraph separators, and every other Unicode space separator (category Zs),
// since text copied from a page or a document often ends in a no-break space.
constexpr std::array<std::string_view, 25> Blanks = {
    " ", "\t", "\n", "\v", "\f", "\r",
    "\xC2\x85",      // U+0085 next line
    "\xC2\xA0",      // U+00A0 no-break space
    "\xE1\x9A\x80",  // U+1680 ogham space mark
    // U+2000 to U+200A, the typographic spaces
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8",  // U+2028 line separator
    "\xE2\x80\xA9",  // U+2029 paragraph separator
    "\xE2\x80\xAF",  // U+202F narrow no-break space
    "\xE2\x81\x9F",  // U+205F medium mathematical space
    "\xE3\x80\x80",  // U+3000 ideographic space
};

// The length of the blank that `text` begins with (atEnd false) or ends with (true); 0 for none.
std::size_t blankLength(std::string_view text, bool atEnd) {
    for (const std::string_view blank : Blanks) {
        if (atEnd ? text.ends_with(blank) : text.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

std::string_view trimBlanks(std::string_view text) {
    while (const std::size_t length = blankLength(text, false)) {
        text.remove_prefix(length);
    }
    while (const std::size_t length = blankLength(text, true)) {
        text.remove_suffix(length);
    }
    return text;
}

ParseResult readWhole(std::string_view number, char decimalPoint) {
    const detail::DecimalRead read = detail::readDecimal(number, decimalPoint);
    if (read.status == detail::DecimalStatus::NoNumber || read.length != number.size()) {
        return ParseResult::failure(NumberError::NotANumber);
    }
    if (read.status == detail::DecimalStatus::OutOfRange) {
        return ParseResult::failure(NumberError::OutOfRange);
    }
    return ParseResult::success(read.value);
}

// The reader takes a one-byte decimal point; for a longer separator (U+066B is two bytes) the
// text is copied with "." in its place, refusing a "." of the text's own. Out of line, so the
// copy's buffers do not weigh on the common one-byte path.
[[gnu::noinline]] ParseResult readWithLongSeparator(std::string_view number, std::string_view decimalSeparator) {
    std::array<char, 64> small;
    std::string large;
    char* dotted = small.data();
    if (number.size() > small.size()) {
        large.resize(number.size());
        dotted = large.data();
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < number.size();) {
        const char c = number[i];
        if (c == '.') {
            return ParseResult::failure(NumberError::NotANumber);
        }
        if (!decimalSeparator.empty() && number.substr(i, decimalSeparator.size()) == decimalSeparator) {
            dotted[length++] = '.';
            i += decimalSeparator.size();
        } else {
            dotted[length++] = c;
            ++i;
        }
    }
    return readWhole(std::string_view(dotted, length), '.');
}

}  // namespace

ParseResult ParseNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view number = trimBlanks(text);
    return decimalSeparator.size() == 1 ? readWhole(number, decimalSeparator.front())
                                        : readWithLongSeparator(number, decimalSeparator);
}

}  // namespace zolvani
