#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zolvani::web {

// A template's text with each placeholder @NAME@ (capitals, digits and _) replaced by its value.
// Throws std::invalid_argument on a placeholder that has no value, so that a misspelt name never
// reaches a published file.
std::string filledTemplate(std::string_view text, const std::map<std::string, std::string, std::less<>>& values);

}  // namespace zolvani::web
