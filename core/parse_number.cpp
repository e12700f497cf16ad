#include "decimal_conversion.h"
#include "number_text.h"

#include <array>
#include <string>

namespace zolvani {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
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
