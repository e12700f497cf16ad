#include "decimal_conversion.h"
#include "number_syntax.h"
#include "number_text.h"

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

}  // namespace

ParseResult ParseNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view number = trimBlanks(text);
    const detail::NumberScan scan = detail::scanNumber(number, 0, decimalSeparator);
    if (scan.end == 0 || scan.end != number.size()) {
        return ParseResult::failure(NumberError::NotANumber);
    }
    const detail::DecimalValue converted = detail::convertDecimal(number, decimalSeparator);
    if (converted.outOfRange) {
        return ParseResult::failure(NumberError::OutOfRange);
    }
    return ParseResult::success(converted.value);
}

}  // namespace zolvani
