// Build step: writes one file of the page from its template in web/, filling in the window of
// form/'s description and the product's texts from its version record.
// Usage: zolvani_page_writer TEMPLATE OUTPUT
// Placeholders: @WINDOW_NAME@, @CAPTION@, @CONTROLS@ (the window's controls as HTML), @STYLES@
// (their CSS rules, with the listed and the reflowed layout and when each applies),
// @WINDOW_BACKGROUND@, @PRODUCT_NAME@, @DESCRIPTION@. Texts are
// escaped for the output's kind, told by its extension: .html or .webmanifest (JSON).
#include "form1_description.h"
#include "page_markup.h"
#include "page_template.h"
#include "version_record.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using zolvani::web::htmlEscaped;

std::string jsonEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zolvani_page_writer TEMPLATE OUTPUT\n";
        return 2;
    }
    const std::string_view output = argv[2];
    try {
        const auto text = [output](std::string_view value) {
            if (endsWith(output, ".html")) {
                return htmlEscaped(value);
            }
            if (endsWith(output, ".webmanifest")) {
                return jsonEscaped(value);
            }
            return std::string(value);
        };
        const zolvani::form::WindowDescription& window = zolvani::form::Form1Description();
        const std::map<std::string, std::string, std::less<>> values = {
            {"WINDOW_NAME", text(window.name)},
            {"CAPTION", text(window.caption)},
            {"CONTROLS", zolvani::web::controlsMarkup(window)},
            {"STYLES", zolvani::web::windowStyles(window)},
            {"WINDOW_BACKGROUND", zolvani::web::cssColour(window.background)},
            {"PRODUCT_NAME", text(ZOLVANI_PRODUCT_NAME)},
            {"DESCRIPTION", text(ZOLVANI_FILE_DESCRIPTION)},
        };
        const std::string filled = zolvani::web::filledTemplate(readFile(argv[1]), values);
        std::ofstream out(argv[2], std::ios::binary);
        out << filled;
        out.close();
        if (!out) {
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << "zolvani_page_writer: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
