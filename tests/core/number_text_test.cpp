/*
 * Exercises the conversion between text and doubles from both sides: ParseNumber and LeadingNumber
 * read, FormatNumber and RoundTrip write and round, and UsableDecimalSeparator picks the
 * separator. The tables hold texts with "."; withSeparator puts the separator under test in the
 * dot's place, so one table serves three separators. The reading tests compare doubles exactly,
 * without a tolerance. The formatting table is used twice, once for the text itself and once to
 * parse that text again and compare it with RoundTrip, which ties the two directions together.
 */
#include "number_text.h"
#include "separators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zolvani {
namespace {

// The 15-digit rounding nearest to this value would be 1.79769313486232E+308, which is beyond the
// range of double and is refused as OutOfRange below. The tables therefore expect it to be written
// with a last digit of 1, so that the text can be read back.
const double Largest = std::numeric_limits<double>::max();
const double SmallestSubnormal = std::numeric_limits<double>::denorm_min();
const double Infinity = std::numeric_limits<double>::infinity();

// Numbers written with "."; each case is also read with "," and U+066B in the dot's place.
struct AcceptCase {
    std::string text;
    double value;
};

// Rows without a dot read the same under every separator. Zero with a huge negative exponent is
// accepted, since nothing is lost, and the 300-zero rows show that length alone is no reason to
// refuse: "0." with 300 zeros and a 1 is 1e-301. Some literals are split in two because a \x
// escape takes in every hex digit after it, so "\x87" directly followed by "1e3" would be read as
// one longer escape.
const std::vector<AcceptCase> AcceptedTexts = {
    {"0", 0.0},
    {"12", 12.0},
    {"000123", 123.0},
    {"2.5", 2.5},
    {"-2.5", -2.5},
    {"+4", 4.0},
    {".5", 0.5},
    {"5.", 5.0},
    {" 12 ", 12.0},
    {"\t-3.5\t", -3.5},
    // Blanks of other codes at the ends, as copied from pages and documents.
    {"12.5\xC2\xA0", 12.5},                       // U+00A0 no-break space
    {"\xE2\x80\xAF-7\xE2\x80\xAF", -7.0},           // U+202F narrow no-break space
    {"\xE2\x80\x87" "1e3\xE3\x80\x80", 1000.0},      // U+2007 figure space, U+3000 ideographic space
    {"\xE1\x9A\x80" "2.5\xE2\x81\x9F", 2.5},         // U+1680 ogham space mark, U+205F
    {"\xE2\x80\x80\xE2\x80\x8A" "4\xE2\x80\xA8\xE2\x80\xA9", 4.0},  // U+2000, U+200A; U+2028, U+2029
    {"12.5\r\n", 12.5},
    {"\n\v\f 3 \xC2\x85", 3.0},                    // line ends and U+0085 next line
    {"1e3", 1000.0},
    {"1E+20", 1e20},
    {"1.5E-07", 1.5e-7},
    {"-1.5e-07", -1.5e-7},
    {"0.1", 0.1},
    {"273.15", 273.15},
    {"1.00000000000056", 1.00000000000056},
    {"1.79769313486231E+308", 1.79769313486231e308},
    {"4.94065645841247E-324", SmallestSubnormal},
    {"2.2250738585072E-308", 2.2250738585072e-308},
    {"0e-99999", 0.0},
    {"1" + std::string(300, '0'), 1e300},
    {"0." + std::string(300, '0') + "1", 1e-301},
};

// The parameter is the separator; the table is walked inside the test, so a failed ASSERT ends the
// remaining rows for that separator.
class ParseNumberAccepts : public ::testing::TestWithParam<std::string> {};

TEST_P(ParseNumberAccepts, TheNearestDouble) {
    const std::string& separator = GetParam();
    for (const AcceptCase& c : AcceptedTexts) {
        // "1.5E-07" becomes "1,5E-07" for the comma, and the expected value stays the same.
        const std::string text = withSeparator(c.text, separator);
        SCOPED_TRACE(text);
        const ParseResult result = ParseNumber(text, separator);
        ASSERT_TRUE(result.ok());
        // This is plain equality, so a result one step away from the nearest double fails.
        EXPECT_EQ(result.value(), c.value);
    }
}

// Needs its own test because -0.0 == 0.0 holds, so an equality check in the table could not see a
// lost sign.
TEST_P(ParseNumberAccepts, MinusZeroKeepsItsSign) {
    const ParseResult result = ParseNumber("-0", GetParam());
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(std::signbit(result.value()));
}

// Tests are named by index because GoogleTest allows only letters, digits and underscores in these
// names, which "." and "," are not. Index 0 is ".", 1 is "," and 2 is U+066B.
INSTANTIATE_TEST_SUITE_P(Separators, ParseNumberAccepts, ::testing::Values(".", ",", ArabicDecimalSeparator),
                         [](const auto& info) { return std::to_string(info.index); });

// Carries its own separator, because the same text can be good under one and bad under another:
// "2.5" is a number with "." and an error with ",". The text is passed on as written, without
// withSeparator. PrintTo has to stay in the namespace of this type, since GoogleTest finds it by
// argument-dependent lookup.
struct RejectCase {
    std::string text;
    std::string separator;
    NumberError error;
};

// A short readable name for a case in test listings: the start of the text and the separator,
// other bytes as <HH>, so no name holds an address or a control character.
void PrintTo(const RejectCase& c, std::ostream* out) {
    const auto shown = [](std::string_view text) {
        std::string name;
        for (const char ch : text) {
            // Plain char may be signed, in which case a byte such as 0xC2 would be negative and so
            // would its index into Hex.
            const auto byte = static_cast<unsigned char>(ch);
            if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                ch == '.' || ch == ',' || ch == '+' || ch == '-') {
                name += ch;
            } else {
                // The high half of the byte comes first: 0xA0 is 160, 160 / 16 is 10 and 160 % 16
                // is 0, giving "<A0>".
                constexpr std::string_view Hex = "0123456789ABCDEF";
                name += '<';
                name += Hex[byte / 16];
                name += Hex[byte % 16];
                name += '>';
            }
        }
        return name;
    };
    // Counted in bytes, before escaping. The text of 1 and 100000 zeros is listed as 1 and 15
    // zeros followed by "...". A cut through a multi-byte character does no harm, since its bytes
    // are written one by one.
    constexpr std::size_t Shown = 16;
    *out << shown(std::string_view(c.text).substr(0, Shown)) << (c.text.size() > Shown ? "..." : "") << " with "
         << shown(c.separator);
}

class ParseNumberRejects : public ::testing::TestWithParam<RejectCase> {};

// Each row is a test of its own here, so one wrong error leaves the other rows running.
TEST_P(ParseNumberRejects, WithTheRightError) {
    const RejectCase& c = GetParam();
    const ParseResult result = ParseNumber(c.text, c.separator);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), c.error);
}

// Syntax is judged before range: 100000 nines followed by "x" are NotANumber, though the digits
// alone would overflow. OutOfRange covers both ends, so "2E-324", which is nearer to zero than to
// the smallest subnormal, is refused and not read as 0. The row with "1\0" gives its length
// explicitly, because a string built from the bare literal would stop at the NUL and become the
// valid "1".
const RejectCase RejectedTexts[] = {
    {"", ".", NumberError::NotANumber},
    {"   ", ".", NumberError::NotANumber},
    {"\t", ",", NumberError::NotANumber},
    {"abc", ".", NumberError::NotANumber},
    {"12abc", ".", NumberError::NotANumber},
    {"abc12", ".", NumberError::NotANumber},
    {"-", ".", NumberError::NotANumber},
    {"+", ".", NumberError::NotANumber},
    {".", ".", NumberError::NotANumber},
    {",", ",", NumberError::NotANumber},
    {"-.", ".", NumberError::NotANumber},
    {"1.2.3", ".", NumberError::NotANumber},
    {"1..2", ".", NumberError::NotANumber},
    {"1,2,3", ",", NumberError::NotANumber},
    {"2.5", ",", NumberError::NotANumber},
    {"2,5", ".", NumberError::NotANumber},
    {"1,000", ".", NumberError::NotANumber},
    {"1 000", ".", NumberError::NotANumber},
    // A blank inside a number, whatever its code, is no blank.
    {"1\xC2\xA0" "000", ".", NumberError::NotANumber},
    {"1\xE2\x80\xAF" "000,5", ",", NumberError::NotANumber},
    {"- 5", ".", NumberError::NotANumber},
    {"1e\xC2\xA0" "5", ".", NumberError::NotANumber},
    {"\xC2\xA0", ".", NumberError::NotANumber},
    // Bytes of a blank that are not the whole blank, and characters that only look blank.
    {"5\xA0", ".", NumberError::NotANumber},
    {"5\xC2", ".", NumberError::NotANumber},
    {"5\xE2\x80", ".", NumberError::NotANumber},
    {"5\xE2\x80\x8B", ".", NumberError::NotANumber},  // U+200B zero width space is no space separator
    {"\xEF\xBB\xBF" "5", ".", NumberError::NotANumber},  // U+FEFF byte order mark
    {"2.5", ArabicDecimalSeparator, NumberError::NotANumber},
    {"2\xD9", ArabicDecimalSeparator, NumberError::NotANumber},
    {"inf", ".", NumberError::NotANumber},
    {"-inf", ".", NumberError::NotANumber},
    {"Infinity", ".", NumberError::NotANumber},
    {"nan", ".", NumberError::NotANumber},
    {"NAN", ".", NumberError::NotANumber},
    {"0x1A", ".", NumberError::NotANumber},
    {"0x1p3", ".", NumberError::NotANumber},
    {"1e", ".", NumberError::NotANumber},
    {"1e+", ".", NumberError::NotANumber},
    {"e5", ".", NumberError::NotANumber},
    {"1e5.5", ".", NumberError::NotANumber},
    {"--1", ".", NumberError::NotANumber},
    {"+-1", ".", NumberError::NotANumber},
    {"1 2", ".", NumberError::NotANumber},
    {"1\n2", ".", NumberError::NotANumber},
    {std::string("1\0", 2), ".", NumberError::NotANumber},
    {"\xD9\xA1\xD9\xA2", ArabicDecimalSeparator, NumberError::NotANumber},
    // What the number reader underneath would take beyond the syntax, in each kind of separator.
    {"inf", ",", NumberError::NotANumber},
    {"+inf", ".", NumberError::NotANumber},
    {"-Infinity", ",", NumberError::NotANumber},
    {"infinity", ArabicDecimalSeparator, NumberError::NotANumber},
    {"nan", ",", NumberError::NotANumber},
    {"+nan", ".", NumberError::NotANumber},
    {"-nan", ArabicDecimalSeparator, NumberError::NotANumber},
    {"nan(1)", ".", NumberError::NotANumber},
    {"+-1", ",", NumberError::NotANumber},
    {"-+1", ",", NumberError::NotANumber},
    {"++1", ArabicDecimalSeparator, NumberError::NotANumber},
    {"+", ArabicDecimalSeparator, NumberError::NotANumber},
    {"-,", ",", NumberError::NotANumber},
    {",e5", ",", NumberError::NotANumber},
    {"1,5e", ",", NumberError::NotANumber},
    {"1.5,", ",", NumberError::NotANumber},
    {"0x10", ",", NumberError::NotANumber},
    {"1E+400", ".", NumberError::OutOfRange},
    {"-1E+400", ".", NumberError::OutOfRange},
    {"1.79769313486232E+308", ".", NumberError::OutOfRange},
    {"1E-400", ".", NumberError::OutOfRange},
    {"2E-324", ".", NumberError::OutOfRange},
    {"1e99999999999999999999", ".", NumberError::OutOfRange},
    {"1" + std::string(100000, '0'), ".", NumberError::OutOfRange},
    {"0," + std::string(100000, '0') + "1", ",", NumberError::OutOfRange},
    {std::string(100000, '9') + "x", ".", NumberError::NotANumber},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberRejects, ::testing::ValuesIn(RejectedTexts),
                         [](const auto& info) { return std::to_string(info.index); });

// LeadingNumber takes the longest number at the very start and ignores the rest, so "12E+" gives
// 12 because the exponent has no digits, and "1,5E+20" gives 1 because the comma ends it. A
// leading blank is not skipped. It has no error result: text without a number gives 0, and
// overflow gives an infinity where ParseNumber reports OutOfRange.
TEST(LeadingNumber, ReadsTheNumberAtTheStartWithADotOnly) {
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"12abc", 12.0},
        {"0,5", 0.0},
        {"abc", 0.0},
        {"", 0.0},
        {"1E+20", 1e20},
        {"1.5E+20", 1.5e20},
        {"1,5E+20", 1.0},
        {"-2.5xyz", -2.5},
        {"+7", 7.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"12E", 12.0},
        {"12E+", 12.0},
        {"12e-3x", 0.012},
        {"-", 0.0},
        {".", 0.0},
        {" 5", 0.0},
        {"1.2.3", 1.2},
        {"0.45359237", 0.45359237},
        {"453.592", 453.592},
        {"1E+400", Infinity},
        {"-1E+400", -Infinity},
        {"1E-400", 0.0},
        {"1" + std::string(100000, '0'), Infinity},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters so that a failure in the last row does not print 100001 of them.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(LeadingNumber(c.text), c.value);
    }
}

struct FormatCase {
    double value;
    std::string text;  // with "."
};

// Rounding to 15 digits comes before the choice of form: 999999999999999.4 rounds to 15 nines and
// stays plain, while 999999999999999.6 carries to 1E+15. Plain form runs from 0.0001 up to 15
// integer digits, and exponents have at least two digits. For a tie, 1000000000000015 has the
// digits 1.00000000000001 and then a 5, so the odd last digit goes up to 2; 1000000000000005 ends
// in an even 0 and stays 1E+15. Minus zero loses its sign.
const std::vector<FormatCase> FormattedValues = {
    {0.0, "0"},
    {-0.0, "0"},
    {1000.0, "1000"},
    {2.5, "2.5"},
    {-2.5, "-2.5"},
    {0.5, "0.5"},
    {-0.5, "-0.5"},
    {0.1 * 3, "0.3"},
    {2.20462262185 * 0.45359237, "1.00000000000056"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {100.0 * 9 / 5, "180"},
    {0.0001, "0.0001"},
    {0.00012345, "0.00012345"},
    {0.00001, "1E-05"},
    {-0.000015, "-1.5E-05"},
    {1.5e-7, "1.5E-07"},
    {100000000000000.0, "100000000000000"},
    {999999999999999.0, "999999999999999"},
    {999999999999999.4, "999999999999999"},
    {999999999999999.6, "1E+15"},
    {1e15, "1E+15"},
    {1000000000000005.0, "1E+15"},
    {1000000000000015.0, "1.00000000000002E+15"},
    {123456789012345678.0, "1.23456789012346E+17"},
    {1e20, "1E+20"},
    {-1e100, "-1E+100"},
    {99999.99999999999, "100000"},
    {0.000099999999999999999, "0.0001"},
    {Largest, "1.79769313486231E+308"},
    {-Largest, "-1.79769313486231E+308"},
    {1.79769313486231e308, "1.79769313486231E+308"},
    // A shortest form of 16 or 17 digits, rounded to 15: down, up with a carry into a new digit, and
    // near a half, where the exact value decides (ties go to the even digit).
    {0.1 + 0.2, "0.3"},
    {1.2345678899999939, "1.23456788999999"},
    {0.99999999999999989, "1"},
    {9999999999999.9980, "10000000000000"},
    {123456789012345.5, "123456789012346"},
    {123456789012344.5, "123456789012344"},
    {0.1234567890123455, "0.123456789012345"},
    {0.12345678901234551, "0.123456789012346"},
    {SmallestSubnormal, "4.94065645841247E-324"},
    {2.2250738585072014e-308, "2.2250738585072E-308"},
};

class FormatNumberWrites : public ::testing::TestWithParam<std::string> {};

TEST_P(FormatNumberWrites, TheGeneralForm) {
    const std::string& separator = GetParam();
    for (const FormatCase& c : FormattedValues) {
        // Only the decimal point is swapped, so a grouping mark in the output would fail.
        const std::string expected = withSeparator(c.text, separator);
        SCOPED_TRACE(expected);
        EXPECT_EQ(FormatNumber(c.value, separator), expected);
    }
}

// The text read back is compared with RoundTrip(value) and not with the value, because digits past
// the fifteenth are gone: 1.0 / 3 is written as 0.333333333333333, which is a different double.
TEST_P(FormatNumberWrites, TextsThatParseNumberReadsBack) {
    const std::string& separator = GetParam();
    for (const FormatCase& c : FormattedValues) {
        const std::string text = FormatNumber(c.value, separator);
        SCOPED_TRACE(text);
        const ParseResult parsed = ParseNumber(text, separator);
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(parsed.value(), RoundTrip(c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatNumberWrites, ::testing::Values(".", ",", ArabicDecimalSeparator),
                         [](const auto& info) { return std::to_string(info.index); });

// These words are for display only: ParseNumber refuses "inf", "-inf" and "nan", so they do not
// survive the trip back.
TEST(FormatNumber, NonFiniteValuesAreNamedNotWrittenAsNumbers) {
    EXPECT_EQ(FormatNumber(Infinity, "."), "inf");
    EXPECT_EQ(FormatNumber(-Infinity, "."), "-inf");
    EXPECT_EQ(FormatNumber(std::nan(""), "."), "nan");
}

TEST(RoundTrip, RoundsToFifteenDigitsWhateverTheLocale) {
    struct Case {
        double value;
        double rounded;
    };
    // The sum -271.91543211 + 273.15 is slightly off 1.23456789 in binary, and rounding to 15
    // digits keeps that error visible as 1.23456788999999. Infinities must pass through unchanged.
    const Case cases[] = {
        {0.1 * 3, 0.3},
        {2.5, 2.5},
        {-2.5, -2.5},
        {2500.0, 2500.0},
        {0.45359237, 0.45359237},
        {453.592, 453.592},
        {1.0 / 3, 0.333333333333333},
        {1.5e20, 1.5e20},
        {-271.91543211 + 273.15, 1.23456788999999},
        {Largest, 1.79769313486231e308},
        {SmallestSubnormal, SmallestSubnormal},
        {Infinity, Infinity},
        {-Infinity, -Infinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatNumber(c.value, "."));
        EXPECT_EQ(RoundTrip(c.value), c.rounded);
    }
    // NaN is not equal to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(RoundTrip(std::nan(""))));
}

// A refused candidate is replaced by "." and not reported. Digits, signs, "e" and "E" already have
// a meaning inside a number; with "-" as the separator, "1e-5" could be read in two ways.
TEST(UsableDecimalSeparator, KeepsARealSeparatorAndRefusesOnesThatClash) {
    struct Case {
        std::string candidate;
        std::string usable;
    };
    // The NUL row is built with a count, since a string made from the literal "\0" would be empty
    // and repeat the empty row.
    const Case cases[] = {
        {".", "."},
        {",", ","},
        {ArabicDecimalSeparator, ArabicDecimalSeparator},
        {"", "."},
        {"1", "."},
        {"-", "."},
        {"+", "."},
        {"e", "."},
        {"E", "."},
        {" ", "."},
        {std::string(1, '\0'), "."},
        {"123456789", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.candidate);
        EXPECT_EQ(UsableDecimalSeparator(c.candidate), c.usable);
    }
}

}  // namespace
}  // namespace zolvani
