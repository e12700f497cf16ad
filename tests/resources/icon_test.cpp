// The program icon read back and compared with the XPM images it comes from:
// the zolva101.ico that the build packs, and in Windows builds the icon that
// the exe carries.
#include "ico_reader.h"
#include "icon_images.h"
#include "program_icon.h"
#include "xpm_image.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zolvani {
namespace {

constexpr Rgb black = 0x000000, darkGrey = 0x808080, lightGrey = 0xC0C0C0, cyan = 0x00FFFF, white = 0xFFFFFF;

// The standard 16-colour palette in its usual index order.
const std::vector<std::uint32_t> standard16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

TEST(ProgramIcon, HoldsThreeImagesBackToBackAfterTheDirectory) {
    const test::IcoFile ico = test::readIco(test::programIcon());
    EXPECT_EQ(ico.reserved, 0u);
    EXPECT_EQ(ico.type, 1u);
    ASSERT_EQ(ico.entries.size(), 3u);
    // The first image must start right after the directory, at 54, and each later one where the
    // image before it ends. As the last end must equal the file's size, gaps, overlaps and
    // trailing bytes all fail.
    std::uint32_t next = 6 + 16 * 3;
    for (const test::IcoEntry& entry : ico.entries) {
        EXPECT_EQ(entry.offset, next);
        next += entry.bytesInRes;
    }
    EXPECT_EQ(next, test::programIcon().size());
}

struct ImageCase {
    const char* name;
    const char* const* xpm;
    std::uint32_t side;
    std::uint32_t bitCount;
    std::vector<std::uint32_t> palette;
    std::set<Rgb> pictureColours;  // what the drawing uses
};

// The order must be that of the images in the icon, since one index picks the case here and the
// entry and bitmap there.
const ImageCase imageCases[] = {
    {"Colour32", zolvaniIconXpm32x32, 32, 4, standard16, {black, darkGrey, lightGrey, cyan, white}},
    {"BlackAndWhite32", zolvaniIconXpm32x32Mono, 32, 1, {black, white}, {black, white}},
    {"Colour16", zolvaniIconXpm16x16, 16, 4, standard16, {black, darkGrey, lightGrey, cyan, white}},
};

// The parameter is an index, not an ImageCase, because the tests need it for the icon's own lists
// as well. picture() parses the XPM text itself, so the expected pixels do not come from the icon
// under test.
class ProgramIconImage : public testing::TestWithParam<std::size_t> {
protected:
    const ImageCase& expected() const { return imageCases[GetParam()]; }
    XpmImage picture() const { return parseXpm(expected().xpm); }
};

TEST_P(ProgramIconImage, EntryAndBitmapHeaderGiveSizeAndDepth) {
    const test::IcoFile ico = test::readIco(test::programIcon());
    // Stops the test before an image that is not there gets indexed.
    ASSERT_EQ(ico.entries.size(), 3u);
    const test::IcoEntry& entry = ico.entries[GetParam()];
    const test::IcoBitmap& bitmap = ico.bitmaps[GetParam()];
    const ImageCase& want = expected();
    EXPECT_EQ(entry.width, want.side);
    EXPECT_EQ(entry.height, want.side);
    EXPECT_EQ(entry.colourCount, 1u << want.bitCount);
    EXPECT_EQ(entry.reserved, 0u);
    EXPECT_EQ(entry.planes, 1u);
    EXPECT_EQ(entry.bitCount, want.bitCount);

    EXPECT_EQ(bitmap.headerSize, 40u);
    EXPECT_EQ(bitmap.width, want.side);
    // The field counts colour rows and mask rows together, so a side of 32 reads as 64.
    EXPECT_EQ(bitmap.height, 2 * want.side);
    EXPECT_EQ(bitmap.planes, 1u);
    EXPECT_EQ(bitmap.bitCount, want.bitCount);
    EXPECT_EQ(bitmap.compression, 0u);
    // What remains of the image after the 40-byte header and four bytes for each palette entry is
    // the rows. At 32 by 32 and 4 bits that is 16 * 32 bytes of colours and 4 * 32 of mask, 640 in
    // all.
    EXPECT_EQ(bitmap.sizeImage, entry.bytesInRes - 40 - 4 * bitmap.palette.size());
    EXPECT_EQ(bitmap.palette, want.palette);
}

TEST_P(ProgramIconImage, PixelsAndMaskMatchTheXpm) {
    const test::IcoFile ico = test::readIco(test::programIcon());
    ASSERT_EQ(ico.bitmaps.size(), 3u);
    const test::IcoBitmap& bitmap = ico.bitmaps[GetParam()];
    const XpmImage xpm = picture();
    // These sizes are asserted first because the loop below uses one pixel number for both
    // pictures.
    ASSERT_EQ(xpm.width, static_cast<int>(expected().side));
    ASSERT_EQ(xpm.height, static_cast<int>(expected().side));
    ASSERT_EQ(bitmap.indices.size(), xpm.pixels.size());
    // Wrong pixels are gathered into two strings, so that one failure lists them all and shows the
    // shape of the error.
    std::string maskWrong, colourWrong;
    for (std::size_t i = 0; i < xpm.pixels.size(); ++i) {
        // Pixels run row by row from the top left: number 35 at a side of 32 is x 3, y 1.
        const std::string where =
            " " + std::to_string(i % expected().side) + "," + std::to_string(i / expected().side);
        // The mask bit must be the opposite of having a colour, so it is equality that marks an
        // error.
        if (bitmap.transparent[i] == xpm.pixels[i].has_value()) {
            maskWrong += where;
        }
        // Under the mask the colour bits are black, so the screen shows through unchanged.
        if (bitmap.palette.at(static_cast<std::size_t>(bitmap.indices[i])) != xpm.pixels[i].value_or(black)) {
            colourWrong += where;
        }
    }
    EXPECT_EQ(maskWrong, "") << "mask wrong at x,y";
    EXPECT_EQ(colourWrong, "") << "colour wrong at x,y";
}

TEST_P(ProgramIconImage, PictureStandsOnATransparentGroundInItsColours) {
    const XpmImage xpm = picture();
    const auto side = static_cast<std::size_t>(xpm.width);
    const auto at = [&](std::size_t x, std::size_t y) { return xpm.pixels[y * side + x]; };
    const std::size_t last = side - 1;
    // Each optional is tested for holding a colour, not for its value, so a black corner counts as
    // opaque although black is 0.
    EXPECT_FALSE(at(0, 0) || at(last, 0) || at(0, last) || at(last, last)) << "a corner is opaque";
    // Comparing whole sets catches a stray colour in the drawing as well as an expected one that
    // is missing. Transparent pixels have no colour to add.
    std::set<Rgb> used;
    for (const auto& pixel : xpm.pixels) {
        if (pixel) {
            used.insert(*pixel);
        }
    }
    EXPECT_EQ(used, expected().pictureColours);
}

// These are the indices of imageCases. Another image needs its index here, a row in that table and
// a new image count in the tests above.
INSTANTIATE_TEST_SUITE_P(Images, ProgramIconImage, testing::Values(0u, 1u, 2u),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(imageCases[info.param].name);
                         });

}  // namespace
}  // namespace zolvani
