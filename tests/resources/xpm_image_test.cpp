/*
 * Feeds parseXpm small images written as arrays of strings. One test checks the size and pixels of
 * a valid image; the parameterised suite expects std::invalid_argument for faulty ones and looks
 * for a fragment in its text, such as the number of the line, the rejected word in quotes or a
 * phrase.
 */
#include "xpm_image.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zolvani {
namespace {

TEST(ParseXpm, ReadsSizeColoursAndRowsWithTwoCharacterKeys) {
    // The first line gives width 3, height 2, three colours and two characters a key. One key is
    // two spaces, so keys have to be cut by position and not at blanks: the row "aa  b." is aa,
    // two spaces and b., or 0x00FF80, transparent and 0xC0C0C0. The colours have hex digits in
    // both cases.
    const char* const xpm[] = {
        "3 2 3 2", "   c None", "aa c #00ff80", "b. c #C0C0C0", "aa  b.", "b.aa  ",
    };
    const XpmImage image = parseXpm(xpm);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    const std::vector<std::optional<Rgb>> expected = {
        0x00FF80, std::nullopt, 0xC0C0C0, 0xC0C0C0, 0x00FF80, std::nullopt,
    };
    EXPECT_EQ(image.pixels, expected);
}

struct BadXpm {
    const char* fault;
    // parseXpm gets only a pointer to these lines and no count. A case must therefore hold as many
    // lines as its first line calls for, unless the fault is found before the end is reached.
    std::vector<const char*> lines;
    std::string message;  // part of the error text
};

void PrintTo(const BadXpm& bad, std::ostream* out) {
    *out << bad.fault;
}

class ParseXpmRejects : public testing::TestWithParam<BadXpm> {};

TEST_P(ParseXpmRejects, WithTheFaultNamed) {
    try {
        parseXpm(GetParam().lines.data());
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        // Only a part of the text is looked for, so the rest of the wording may change without
        // breaking the test.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ParseXpmRejects,
    testing::Values(
        BadXpm{"ThreeValues", {"2 1 1", ". c None", ".."}, "line 0"},
        BadXpm{"HotSpotValues", {"2 1 1 1 0 0", ". c None", ".."}, "line 0"},
        BadXpm{"WidthNotANumber", {"2x 1 1 1", ". c None", ".."}, "\"2x\""},
        BadXpm{"ZeroHeight", {"2 0 1 1", ". c None"}, "\"0\""},
        BadXpm{"NegativeWidth", {"-2 1 1 1", ". c None", ".."}, "\"-2\""},
        BadXpm{"MonochromeKey", {"1 1 1 1", ". m #000000", "."}, "line 1"},
        BadXpm{"TwoColourKeys", {"1 1 1 1", ". c #000000 m #000000", "."}, "line 1"},
        BadXpm{"ColourName", {"1 1 1 1", ". c black", "."}, "\"black\""},
        BadXpm{"ShortHex", {"1 1 1 1", ". c #00000", "."}, "\"#00000\""},
        BadXpm{"HexWithSign", {"1 1 1 1", ". c #+00000", "."}, "\"#+00000\""},
        BadXpm{"NonHexDigit", {"1 1 1 1", ". c #00000G", "."}, "\"#00000G\""},
        BadXpm{"KeyTwice", {"1 1 2 1", ". c None", ". c #FFFFFF", "."}, "defined twice"},
        BadXpm{"ColourLineShorterThanKey", {"1 1 1 2", ".", ".."}, "line 1"},
        BadXpm{"RowTooShort", {"3 1 1 1", ". c None", ".."}, "line 2: row holds 2 characters, expected 3"},
        BadXpm{"RowTooLong", {"2 2 1 1", ". c None", "..", "..."}, "line 3"},
        BadXpm{"UndefinedKey", {"2 1 1 1", ". c None", ".x"}, "\"x\""}),
    [](const testing::TestParamInfo<BadXpm>& info) { return std::string(info.param.fault); });

}  // namespace
}  // namespace zolvani
