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

ParseResult readWhole(std::string_view number) {
    const detail::DecimalRead read = detail::readDecimal(number);
    if (read.status == detail::DecimalStatus::NoNumber || read.length != number.size()) {
        return ParseResult::failure(NumberError::NotANumber);
    }
    if (read.status == detail::DecimalStatus::OutOfRange) {
        return ParseResult::failure(NumberError::OutOfRange);
    }
    return ParseResult::success(read.value);
}

}  // namespace

ParseResult ParseNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view number = trimBlanks(text);
    if (decimalSeparator == ".") {
        return readWhole(number);
    }
    // Where the separator is something else a "." is no decimal point, and the reader below
    // knows only ".": refuse it, then put "." in the separator's place.
    if (number.find('.') != std::string_view::npos) {
        return ParseResult::failure(NumberError::NotANumber);
    }
    const std::size_t at = number.find(decimalSeparator);
    if (at == std::string_view::npos) {
        return readWhole(number);
    }
    const std::size_t length = number.size() - decimalSeparator.size() + 1;
    std::array<char, 64> small;
    std::string large;
    char* dotted = small.data();
    if (length > small.size()) {
        large.resize(length);
        dotted = large.data();
    }
    number.copy(dotted, at);
    dotted[at] = '.';
    number.copy(dotted + at + 1, std::string_view::npos, at + decimalSeparator.size());
    return readWhole(std::string_view(dotted, length));
}

}  // namespace zolvani
