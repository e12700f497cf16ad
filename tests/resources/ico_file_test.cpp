/*
 * Checks packIcon by packing small hand-made images and comparing the result with bytes written
 * out by hand or with what readIco reads back, and by expecting std::invalid_argument for unusable
 * input. The images and palettes at the top serve good and bad cases alike, so changing one also
 * changes the sizes, offsets and bytes expected below.
 */
#include "ico_file.h"
#include "ico_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zolvani {
namespace {

using test::Bytes;
using test::slice;

const std::vector<Rgb> colours(standardPalette16.begin(), standardPalette16.end());
const std::vector<Rgb> blackAndWhite(blackAndWhitePalette.begin(), blackAndWhitePalette.end());
constexpr Rgb maroon = 0x800000, green = 0x008000, olive = 0x808000, white = 0xFFFFFF, black = 0x000000;
constexpr std::optional<Rgb> none;

// Rows that need padding and differ from top to bottom, so that row order,
// padding, bit order and mask polarity all show in the bytes.
const XpmImage threeByTwo{3, 2, {maroon, green, none, olive, none, white}};
// Nine pixels at 1 bit each spill one bit into a second byte, so a row takes two bytes and two
// more of padding.
const std::vector<std::optional<Rgb>> nineByTwoPixels = {
    black, white, black, white, black, white, black, white, white,  // top row
    none,  white, white, white, white, white, white, white, none,   // bottom row
};
const XpmImage nineByTwo{9, 2, nineByTwoPixels};

TEST(PackIcon, WritesDirectoryHeadersAndBottomUpPaddedRows) {
    const Bytes icon = packIcon({{threeByTwo, colours}, {nineByTwo, blackAndWhite}});
    // 6 bytes of directory header, 2 entries of 16, then images of 120 and 64 bytes: 6 + 32 + 120
    // + 64 = 222.
    ASSERT_EQ(icon.size(), 222u);

    const Bytes directory = {
        0, 0, 1,  0, 2, 0,                                    // reserved, icon, two images
        3, 2, 16, 0, 1, 0, 4, 0, 120, 0, 0, 0, 38,  0, 0, 0,  // 40 + 16*4 + 8 + 8 bytes at 38
        9, 2, 2,  0, 1, 0, 1, 0, 64,  0, 0, 0, 158, 0, 0, 0,  // 40 + 2*4 + 8 + 8 bytes at 158
    };
    EXPECT_EQ(slice(icon, 0, 38), directory);

    // The height field holds 4 for a picture two rows high because it counts the colour rows and
    // the mask rows together. The 16 that opens the second line is the size of both row blocks, 8
    // bytes each.
    const Bytes firstHeader = {
        40, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0,
        16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(slice(icon, 38, 40), firstHeader);
    // The leftmost pixel takes the high bits. Maroon and green are palette entries 1 and 2, which
    // gives 0x12 for the top row. In the mask a set bit means transparent: pixel 1 of the bottom
    // row gives 0x40, pixel 2 of the top row 0x20.
    const Bytes firstRows = {
        0x30, 0xF0, 0, 0,  // colours, bottom row: olive, transparent as black, white
        0x12, 0x00, 0, 0,  // colours, top row: maroon, green, transparent as black
        0x40, 0x00, 0, 0,  // mask, bottom row
        0x20, 0x00, 0, 0,  // mask, top row
    };
    EXPECT_EQ(slice(icon, 38 + 40 + 64, 16), firstRows);

    const Bytes secondHeader = {
        40, 0, 0, 0, 9, 0, 0, 0, 4, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0,
        16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(slice(icon, 158, 40), secondHeader);
    // The top row alternates black and white, bits 01010101 or 0x55, and its ninth pixel, white,
    // is the 0x80 of the next byte. In the bottom row the two transparent ends are 0 among the
    // colours, leaving 0x7F and 0x00, and 1 in the mask, giving 0x80 and 0x80.
    const Bytes secondPaletteAndRows = {
        0x00, 0x00, 0x00, 0, 0xFF, 0xFF, 0xFF, 0,  // black, white as blue, green, red, 0
        0x7F, 0x00, 0,    0,                       // colours, bottom row
        0x55, 0x80, 0,    0,                       // colours, top row
        0x80, 0x80, 0,    0,                       // mask, bottom row
        0x00, 0x00, 0,    0,                       // mask, top row
    };
    EXPECT_EQ(slice(icon, 158 + 40, 24), secondPaletteAndRows);
}

// readIco builds 0xRRGGBB from bytes it takes as blue, green, red, so the palettes are equal only
// if the packer stored them in that order.
TEST(PackIcon, StoresPaletteAsBlueGreenRed) {
    const test::IcoFile ico = test::readIco(packIcon({{threeByTwo, colours}}));
    ASSERT_EQ(ico.bitmaps.size(), 1u);
    EXPECT_EQ(ico.bitmaps[0].palette, colours);
}

TEST(PackIcon, WritesASideOf256AsZero) {
    const XpmImage large{256, 256, std::vector<std::optional<Rgb>>(std::size_t{256} * 256, white)};
    const Bytes icon = packIcon({{large, blackAndWhite}});
    // Bytes 6 and 7 are the first entry's width and height. One byte cannot hold 256, so 0 stands
    // for it there. The bitmap header, at 6 + 16 = 22, has 32-bit fields and gives the true width
    // and the doubled height.
    EXPECT_EQ(icon[6], 0);
    EXPECT_EQ(icon[7], 0);
    EXPECT_EQ(test::u32(icon, 22 + 4), 256u);
    EXPECT_EQ(test::u32(icon, 22 + 8), 512u);
}

struct BadIcon {
    const char* fault;
    std::vector<IconImage> images;
};

void PrintTo(const BadIcon& bad, std::ostream* out) {
    *out << bad.fault;
}

class PackIconRejects : public testing::TestWithParam<BadIcon> {};

TEST_P(PackIconRejects, WithInvalidArgument) {
    EXPECT_THROW(packIcon(GetParam().images), std::invalid_argument);
}

// Each case is meant to be wrong in one way: the image 257 wide has its 257 pixels, and the one of
// zero width has none. The case with two images has a good one first, so checking the first image
// alone would not be enough.
INSTANTIATE_TEST_SUITE_P(
    Faults, PackIconRejects,
    testing::Values(BadIcon{"NoImage", {}},
                    BadIcon{"ThreeColourPalette", {{threeByTwo, {black, white, maroon}}}},
                    BadIcon{"ColourOutsidePalette", {{threeByTwo, blackAndWhite}}},
                    BadIcon{"ColourOutsideSecondImagesPalette",
                            {{threeByTwo, colours}, {XpmImage{1, 1, {0x123456}}, colours}}},
                    BadIcon{"ZeroWidth", {{XpmImage{0, 1, {}}, colours}}},
                    BadIcon{"WiderThan256",
                            {{XpmImage{257, 1, std::vector<std::optional<Rgb>>(257)}, colours}}},
                    BadIcon{"FewerPixelsThanSides", {{XpmImage{2, 2, {white, white, white}}, colours}}}),
    [](const testing::TestParamInfo<BadIcon>& info) { return std::string(info.param.fault); });

}  // namespace
}  // namespace zolvani
