#include "decimal_conversion.h"
#include "number_syntax.h"
#include "number_text.h"

namespace zolvani {

double LeadingNumber(std::string_view text) {
    const detail::NumberScan scan = detail::scanNumber(text, 0, ".");
    if (scan.end == 0) {
        return 0.0;
    }
    return detail::convertDecimal(text.substr(0, scan.end), ".").value;
}

}  // namespace zolvani
