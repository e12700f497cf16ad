#pragma once

#include "xpm_image.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zolvani {

// The standard 16-colour palette, in the order Windows bitmaps index it.
inline constexpr std::array<Rgb, 16> standardPalette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

inline constexpr std::array<Rgb, 2> blackAndWhitePalette = {0x000000, 0xFFFFFF};

// One image of an icon: its picture and the palette its pixels are stored
// in, 2 colours (1 bit a pixel) or 16 (4 bits a pixel).
struct IconImage {
    XpmImage picture;
    std::vector<Rgb> palette;
};

// Packs the images, in the order given, into a classic .ico file: each is a
// device-independent bitmap whose colour rows are followed by a 1-bit mask
// that is set where the picture is transparent. Throws
// std::invalid_argument for an empty list, a side outside 1..256, a palette
// of another size or a colour missing from its palette.
std::vector<std::uint8_t> packIcon(const std::vector<IconImage>& images);

}  // namespace zolvani
