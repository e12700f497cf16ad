#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zolvani {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// A picture decoded from XPM: one entry per pixel, row by row from the top;
// an empty entry is a transparent pixel.
struct XpmImage {
    int width = 0;
    int height = 0;
    std::vector<std::optional<Rgb>> pixels;
};

// Decodes XPM data held as C strings: the values line "width height colours
// chars-per-pixel", one line per colour giving its "c" value as "#RRGGBB" or
// "None", then one line per row. The counts in the values line say how many
// strings follow. Throws std::invalid_argument on anything else.
XpmImage parseXpm(const char* const* xpm);

}  // namespace zolvani
