// FormatNumber against the C library's "%.15G" on the edge cases and on `count` seeded random
// doubles (default 10,000,000): prints how many were compared, how many differed by kind, and
// the first few differences. Exits non-zero when any difference is not an allowed one.
//
// Usage: format_differential [count [seed]]
#include "double_sample.h"
#include "format_comparison.h"

#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using zolvani::differential::Comparison;
using zolvani::differential::Difference;

constexpr std::size_t ShownPerKind = 5;
// The enumerators double as indexes into Tally::counts, which has one slot per entry here. A new
// kind must be added to this list, and the values must run from 0 without gaps.
constexpr std::array AllDifferences = {Difference::None, Difference::MinusZero, Difference::CutAtLargest,
                                       Difference::Digits, Difference::Separator};

// Takes the text only if all of it is one unsigned number. "12x" stops at the x, short of the end;
// "", "-1" and a number above 64 bits come back with an error code.
bool readCount(const char* text, std::uint64_t& count) {
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, count);
    return ec == std::errc() && ptr == end;
}

struct Tally {
    std::array<std::uint64_t, AllDifferences.size()> counts{};
    std::vector<std::pair<double, Comparison>> shown;

    void add(double value) {
        Comparison c = zolvani::differential::Compare(value);
        const auto kind = static_cast<std::size_t>(c.difference);
        // The count is tested before it is raised, so counts 0 to 4 let the first five differences
        // of a kind through.
        if (c.difference != Difference::None && counts[kind] < ShownPerKind) {
            shown.emplace_back(value, std::move(c));
        }
        // Uses the saved kind, because the comparison may have been moved into the list by now.
        ++counts[kind];
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t count = 10'000'000;
    std::uint64_t seed = 2;
    // Each argument is read only after argc shows that it exists. Status 2 marks wrong usage,
    // apart from status 1 for differences found.
    if ((argc > 1 && !readCount(argv[1], count)) || (argc > 2 && !readCount(argv[2], seed)) || argc > 3) {
        std::fprintf(stderr, "usage: %s [count [seed]]\n", argv[0]);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    const std::vector<double> edges = zolvani::differential::EdgeCases();
    for (const double value : edges) {
        tally.add(value);
    }
    zolvani::differential::RandomDoubles random(seed);
    for (std::uint64_t i = 0; i < count; ++i) {
        tally.add(random.next());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::printf("compared: %zu edge cases + %" PRIu64 " random doubles (seed %" PRIu64 ") in %.1f s\n",
                edges.size(), count, seed, elapsed.count());
    for (const Difference d : AllDifferences) {
        std::printf("  %-40s %" PRIu64 "\n", zolvani::differential::nameOf(d), tally.counts[static_cast<std::size_t>(d)]);
    }
    for (const auto& [value, c] : tally.shown) {
        // The hexadecimal float and the raw bits identify the double exactly, which a rounded
        // decimal would not.
        std::printf("  %s: %a (bits %016" PRIx64 "): \"%%.15G\" %s, FormatNumber %s\n",
                    zolvani::differential::nameOf(c.difference), value, std::bit_cast<std::uint64_t>(value),
                    c.reference.c_str(), c.ours.c_str());
    }
    // MinusZero and CutAtLargest are counted and listed but do not fail the run; a single Digits
    // or Separator difference does.
    const bool clean = tally.counts[static_cast<std::size_t>(Difference::Digits)] == 0 &&
                       tally.counts[static_cast<std::size_t>(Difference::Separator)] == 0;
    std::printf("%s\n", clean ? "no difference beyond the allowed ones" : "DIFFERENCES FOUND");
    return clean ? 0 : 1;
}
