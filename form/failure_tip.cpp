/*
 * Words a failed conversion's message, passing the example through FormatNumber so that a comma
 * separator gives 12,5.
 */
#include "failure_tip.h"

namespace zolvani::form {

std::string failureTip(NumberError error, std::string_view decimalSeparator) {
    switch (error) {
    case NumberError::NotANumber:
        return "Not a number: type a number such as " + FormatNumber(12.5, decimalSeparator);
    case NumberError::OutOfRange:
        return "Out of range: the number or its conversion is too large or too small";
    }
    // Only a value outside the enumerators gets here.
    return {};
}

}  // namespace zolvani::form
