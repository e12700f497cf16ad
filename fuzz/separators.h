#pragma once

#include <array>
#include <string_view>

// Every input is tried with the "." of most English locales, the comma of most European ones
// and the Arabic decimal separator U+066B, two bytes in UTF-8.
inline constexpr std::string_view ArabicDecimalSeparator = "\xD9\xAB";
inline constexpr std::array<std::string_view, 3> DecimalSeparators = {".", ",", ArabicDecimalSeparator};
