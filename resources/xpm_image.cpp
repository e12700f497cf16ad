/*
 * Decodes XPM strings in one forward pass: the values line gives the counts, the colour lines fill
 * a map from pixel key to colour, and each row is then cut into keys and looked up in that map.
 * Whatever does not fit ends in an exception that names the string by its index, counted from 0.
 * The words and keys are views into the caller's strings, so nothing of them is kept in the
 * returned image.
 */
#include "xpm_image.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zolvani {

namespace {

// Twenty characters hold the largest 64-bit value, so the conversion has room. The string is built
// from the two pointers, as to_chars adds no terminator.
std::string decimal(std::size_t value) {
    char digits[20];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

[[noreturn]] void fail(int line, const std::string& what) {
    throw std::invalid_argument("XPM line " + decimal(static_cast<std::size_t>(line)) + ": " + what);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) {
            return result;
        }
        // The last word has no blank after it; min then turns npos into the text's length, and the
        // next search ends the loop.
        const std::size_t end = std::min(text.find_first_of(" \t", pos), text.size());
        result.push_back(text.substr(pos, end - pos));
        pos = end;
    }
}

int positiveNumber(std::string_view word, int line) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end test is what
    // refuses "32x". Overflow shows up in error, and 0 or "-3" fail the last test.
    if (error != std::errc() || end != word.data() + word.size() || value <= 0) {
        fail(line, "expected a positive whole number, got \"" + std::string(word) + "\"");
    }
    return value;
}

std::optional<Rgb> colourValue(std::string_view word, int line) {
    if (word == "None") {
        return std::nullopt;
    }
    Rgb value = 0;
    // Seven characters, all of them used up, mean exactly six hex digits; colour names and short
    // forms such as "#FFF" are refused.
    if (word.size() == 7 && word[0] == '#') {
        const auto [end, error] = std::from_chars(word.data() + 1, word.data() + word.size(), value, 16);
        if (error == std::errc() && end == word.data() + word.size()) {
            return value;
        }
    }
    fail(line, "colour must be #RRGGBB or None, got \"" + std::string(word) + "\"");
}

}  // namespace

XpmImage parseXpm(const char* const* xpm) {
    const std::vector<std::string_view> values = words(xpm[0]);
    if (values.size() != 4) {
        fail(0, "expected \"width height colours chars-per-pixel\"");
    }
    XpmImage image;
    image.width = positiveNumber(values[0], 0);
    image.height = positiveNumber(values[1], 0);
    const int colourCount = positiveNumber(values[2], 0);
    const auto charsPerPixel = static_cast<std::size_t>(positiveNumber(values[3], 0));

    std::map<std::string_view, std::optional<Rgb>> colours;
    for (int line = 1; line <= colourCount; ++line) {
        const std::string_view text = xpm[line];
        if (text.size() < charsPerPixel) {
            fail(line, "colour line shorter than its pixel key");
        }
        // The key is cut off by length and not by splitting at blanks, because a blank may itself
        // be a key, as in "  c None".
        const std::string_view key = text.substr(0, charsPerPixel);
        const std::vector<std::string_view> definition = words(text.substr(charsPerPixel));
        if (definition.size() != 2 || definition[0] != "c") {
            fail(line, R"(expected one colour given as "c #RRGGBB" or "c None")");
        }
        if (!colours.emplace(key, colourValue(definition[1], line)).second) {
            fail(line, "pixel key \"" + std::string(key) + "\" defined twice");
        }
    }

    const std::size_t rowLength = static_cast<std::size_t>(image.width) * charsPerPixel;
    image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int row = 0; row < image.height; ++row) {
        // With 16 colours, row 0 is string 1 + 16 + 0 = 17.
        const int line = 1 + colourCount + row;
        const std::string_view text = xpm[line];
        // The exact length guarantees that the loop below always cuts whole keys and adds exactly
        // width pixels per row.
        if (text.size() != rowLength) {
            fail(line, "row holds " + decimal(text.size()) + " characters, expected " + decimal(rowLength));
        }
        for (std::size_t pos = 0; pos < rowLength; pos += charsPerPixel) {
            const auto colour = colours.find(text.substr(pos, charsPerPixel));
            if (colour == colours.end()) {
                fail(line, "undefined pixel key \"" + std::string(text.substr(pos, charsPerPixel)) + "\"");
            }
            image.pixels.push_back(colour->second);
        }
    }
    return image;
}

}  // namespace zolvani
