#pragma once

#include "number_text.h"

#include <string>
#include <string_view>

namespace zolvani::form {

// The message, in UTF-8, for a box whose Enter did not convert. An unreadable text gets an example
// number written with the user's own decimal separator, so the expected form is plain.
std::string failureTip(NumberError error, std::string_view decimalSeparator);

}  // namespace zolvani::form
