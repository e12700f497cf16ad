#pragma once

#include "number_text.h"

#include <QString>

#include <string_view>

namespace zolvani {

// The message for a box whose Enter did not convert. An unreadable text gets an example number
// written with the user's own decimal separator, so the expected form is plain.
QString failureTip(NumberError error, std::string_view decimalSeparator);

}  // namespace zolvani
