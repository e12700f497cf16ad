/*
 * Fills a template in one pass from left to right, copying the text before each placeholder and
 * then its value; the search goes on behind the placeholder, so an @ within a value is not
 * examined.
 */
#include "page_template.h"

#include <algorithm>

namespace zolvani::web {

namespace {

bool isNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

std::string filledTemplate(std::string_view text, const std::map<std::string, std::string, std::less<>>& values) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = text.find('@', pos);
        if (at == std::string_view::npos) {
            break;
        }
        const auto nameEnd = std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(at) + 1, text.end(),
                                              isNameCharacter);
        const auto nameLength = static_cast<std::size_t>(nameEnd - text.begin()) - at - 1;
        if (nameEnd == text.end() || *nameEnd != '@' || nameLength == 0) {
            // Not a placeholder (a CSS at-rule, an address): copied as it stands.
            out.append(text.substr(pos, at + 1 - pos));
            // Only the @ itself is passed, so a placeholder that starts right after it is still
            // found.
            pos = at + 1;
            continue;
        }
        const std::string_view name = text.substr(at + 1, nameLength);
        const auto value = values.find(name);
        if (value == values.end()) {
            throw std::invalid_argument("no value for the placeholder @" + std::string(name) + "@");
        }
        out.append(text.substr(pos, at - pos));
        out += value->second;
        // The 2 counts both @ signs: in "a@B@c", `at` is 1 and the name's length 1, so `pos`
        // becomes 4, the c.
        pos = at + nameLength + 2;
    }
    out.append(text.substr(std::min(pos, text.size())));
    return out;
}

}  // namespace zolvani::web
