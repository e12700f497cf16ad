/*
 * Reads a leading number through readDecimal, turning only NoNumber into 0 and passing an
 * out-of-range value on.
 */
#include "decimal_conversion.h"
#include "number_text.h"

namespace zolvani {

double LeadingNumber(std::string_view text) {
    const detail::DecimalRead read = detail::readDecimal(text, '.');
    return read.status == detail::DecimalStatus::NoNumber ? 0.0 : read.value;
}

}  // namespace zolvani
