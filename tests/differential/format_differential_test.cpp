/*
 * Runs FormatNumber and the C library's "%.15G" over the same doubles and fails on a difference
 * outside the allowed set. The edge-case list and the random stream both go through
 * expectSameAsReference(), which takes each value from a callback and leaves the judging to
 * Compare(). The last two tests check the judge itself: one that the allowed differences appear at
 * their limits, the other that Classify() rejects near misses.
 */
#include "double_sample.h"
#include "format_comparison.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <limits>
#include <string>
#include <vector>

namespace zolvani::differential {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();
// This and LargestUncut are neighbouring doubles, so the pair pins the exact limit of the cut;
// from here to Largest there are four doubles of each sign.
constexpr double SmallestCut = 0x1.ffffffffffffcp+1023;
constexpr double LargestUncut = 0x1.ffffffffffffbp+1023;

// Compares `count` values from `next`; shows the first few that differ beyond what is allowed.
template <typename Next>
void expectSameAsReference(std::size_t count, Next next) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double value = next(i);
        const Comparison c = Compare(value);
        // The order matters: an allowed difference is not counted, and every other one is, though
        // only the first ten are printed.
        if (!isAllowed(c.difference) && ++differing <= 10) {
            ADD_FAILURE() << nameOf(c.difference) << " for bits 0x" << std::hex << std::bit_cast<std::uint64_t>(value)
                          << ": \"%.15G\" gives " << c.reference << ", FormatNumber gives " << c.ours;
        }
    }
    EXPECT_EQ(differing, 0U) << "of " << count << " values";
}

TEST(FormatNumberAgainstPrintf, EdgeCases) {
    const std::vector<double> cases = EdgeCases();
    expectSameAsReference(cases.size(), [&](std::size_t i) { return cases[i]; });
}

TEST(FormatNumberAgainstPrintf, RandomSample) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    RandomDoubles random(1);
    expectSameAsReference(200'000, [&](std::size_t) { return random.next(); });
}

// The two allowed differences come up where they are meant to, and only there.
TEST(FormatNumberAgainstPrintf, AllowedDifferencesArise) {
    struct Case {
        double value;
        Difference expected;
    };
    const Case cases[] = {
        {-0.0, Difference::MinusZero},      {0.0, Difference::None},
        {Largest, Difference::CutAtLargest}, {-Largest, Difference::CutAtLargest},
        {SmallestCut, Difference::CutAtLargest}, {-SmallestCut, Difference::CutAtLargest},
        {LargestUncut, Difference::None},    {-LargestUncut, Difference::None},
        {-std::numeric_limits<double>::denorm_min(), Difference::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ReferenceText(c.value));
        EXPECT_EQ(Compare(c.value).difference, c.expected);
    }
}

// The allowance covers those two texts exactly; any other difference counts, so the comparison
// cannot pass by accident.
TEST(FormatNumberAgainstPrintf, NothingElseIsAllowed) {
    struct Case {
        double value;
        const char* reference;
        const char* ours;
        Difference expected;
    };
    const Case cases[] = {
        {-0.0, "-0", "0", Difference::MinusZero},
        {0.0, "0", "-0", Difference::Digits},
        {Largest, "1.79769313486232E+308", "1.79769313486231E+308", Difference::CutAtLargest},
        {Largest, "1.79769313486232E+308", "1.7976931348623E+308", Difference::Digits},
        {-Largest, "-1.79769313486232E+308", "1.79769313486231E+308", Difference::Digits},
        {1e308, "1E+308", "1.79769313486231E+308", Difference::Digits},
        {1.0, "1", "1.0", Difference::Digits},
        {1e15, "1E+15", "1000000000000000", Difference::Digits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + " / " + c.ours);
        // Classify() gets the texts straight from the table, so rows can hold texts FormatNumber
        // need not produce. In the fifth, only the reference has a minus sign, so the right digits
        // alone don't earn the allowance.
        EXPECT_EQ(Classify(c.value, c.reference, c.ours), c.expected);
    }
}

}  // namespace
}  // namespace zolvani::differential
