#pragma once

#include <string>

namespace zolvani::win32 {

// The decimal separator of the user's regional settings, in UTF-8, as the converter can use it.
std::string userDecimalSeparator();

}  // namespace zolvani::win32
