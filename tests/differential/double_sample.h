#pragma once

// Doubles to hold FormatNumber against the C library: a fixed list of edge cases, and a seeded
// random stream across the whole range. Every value is finite; both signs come up.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zolvani::differential {

// The double nearest to a decimal text, or nothing when the text lies beyond the range.
inline std::optional<double> nearestDouble(const std::string& text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

inline void addWithNeighbours(std::vector<double>& out, double value, int each) {
    double below = value;
    double above = value;
    out.push_back(value);
    for (int i = 0; i < each; ++i) {
        below = std::nextafter(below, -std::numeric_limits<double>::infinity());
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        for (const double v : {below, above}) {
            if (std::isfinite(v)) {
                out.push_back(v);
            }
        }
    }
}

// `odd` over 2^k, exactly. Where `odd` times 5^k is a 16-digit integer ending in 5, this is that
// integer over 10^k: a tie at the 15th digit.
inline double exactTie(std::uint64_t odd, int k) { return std::ldexp(static_cast<double>(odd), -k); }

// Every edge case, both signs: zeros; subnormals; the ends of the normal range; the top of the
// range, where FormatNumber cuts the 15th digit; for every decimal exponent, its power of ten,
// the ties just below it and just above it at the 15th digit, and their neighbours (these round
// across the switch to exponent form at 1E-05 and 1E+15 too); exact ties at the 15th digit; and
// values whose representation error 15 digits hide.
inline std::vector<double> EdgeCases() {
    using limits = std::numeric_limits<double>;
    std::vector<double> cases = {
        0.0,
        limits::denorm_min(),
        2 * limits::denorm_min(),
        3 * limits::denorm_min(),
        limits::min() - limits::denorm_min(),  // the largest subnormal
        0.1 * 3,
        2.20462262185 * 0.45359237,
        273.15,
        1.0 / 3,
        2.0 / 3,
        999999999999999.5,
        99999999999999.95,
        0.0001,
        0.00001,
        9.99999999999999950E-05,
        9.99999999999999950E-06,
        1000000000000005.0,
        1000000000000015.0,
        9007199254740985.0,
        123456789012345.5,
    };
    addWithNeighbours(cases, limits::min(), 4);
    addWithNeighbours(cases, limits::max(), 8);
    addWithNeighbours(cases, 0x1.ffffffffffffcp+1023, 3);  // the smallest double that is cut
    for (int exponent = -324; exponent <= 308; ++exponent) {
        const std::string e = std::to_string(exponent);
        const std::string below = std::to_string(exponent - 1);
        for (const std::string& text : {"1E" + e, "9.999999999999995E" + below, "1.000000000000005E" + e,
                                         "5E" + e, "1.5E" + e, "9.99999999999999E" + below}) {
            if (const auto value = nearestDouble(text); value && *value != 0.0) {
                addWithNeighbours(cases, *value, 3);
            }
        }
    }
    // Exact ties: 16-digit integers ending in 5 that are multiples of 5^k, over 10^k.
    std::mt19937_64 random(5);
    std::uint64_t powerOfFive = 1;
    for (int k = 0; k <= 22; ++k, powerOfFive *= 5) {
        const std::uint64_t low = 1'000'000'000'000'000 / powerOfFive + 1;
        const std::uint64_t high = std::min((10'000'000'000'000'000 - 1) / powerOfFive, std::uint64_t{1} << 53);
        for (int i = 0; i < 40; ++i) {
            // Plain modulo rather than a distribution, whose draws differ between platforms.
            std::uint64_t odd = (low + random() % (high - low + 1)) | 1;
            if (odd > high) {
                odd -= 2;
            }
            if (odd * powerOfFive % 10 == 5) {
                addWithNeighbours(cases, exactTie(odd, k), 1);
            }
        }
    }
    const std::size_t positives = cases.size();
    for (std::size_t i = 0; i < positives; ++i) {
        cases.push_back(-cases[i]);
    }
    // Neighbours overlap (and cross zero near the subnormals): keep each double once.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    std::sort(cases.begin(), cases.end(), [&](double a, double b) { return bits(a) < bits(b); });
    cases.erase(std::unique(cases.begin(), cases.end(), [&](double a, double b) { return bits(a) == bits(b); }),
                cases.end());
    return cases;
}

// A seeded, endless stream of finite doubles, taking turns among four kinds: uniformly random
// bit patterns (the whole exponent range, subnormals included); random bits with a binary
// exponent around the fixed form (1E-08 to 1E+18); the doubles nearest to a random 15-digit tie,
// and one or two steps from it; and short random decimals such as 0.3 or 4.5E+100.
class RandomDoubles {
public:
    explicit RandomDoubles(std::uint64_t seed) : random_(seed) {}

    double next() {
        for (;;) {
            const unsigned kind = turn_++ % 4;
            const std::optional<double> value = kind == 0   ? anyBits()
                                                : kind == 1 ? aroundFixedForm()
                                                : kind == 2 ? nearTie()
                                                            : shortDecimal();
            if (value) {
                return (random_() & 1) != 0 ? -*value : *value;
            }
        }
    }

private:
    std::optional<double> anyBits() {
        const double value = std::bit_cast<double>(random_() & ~SignBit);
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

    std::optional<double> aroundFixedForm() {
        const std::uint64_t exponent = 1023 - 27 + random_() % (27 + 61);
        return std::bit_cast<double>((exponent << 52) | (random_() & FractionBits));
    }

    std::optional<double> nearTie() {
        std::string text = digits(15) + "5E" + std::to_string(static_cast<int>(random_() % 650) - 340);
        const std::optional<double> value = nearestDouble(text);
        if (!value || *value == 0.0) {
            return std::nullopt;
        }
        const int steps = static_cast<int>(random_() % 5) - 2;
        double stepped = *value;
        for (int i = 0; i < std::abs(steps); ++i) {
            stepped = std::nextafter(stepped, steps < 0 ? 0.0 : std::numeric_limits<double>::infinity());
        }
        return std::isfinite(stepped) ? std::optional(stepped) : std::nullopt;
    }

    std::optional<double> shortDecimal() {
        const std::string text = digits(1 + random_() % 17) + "E" + std::to_string(static_cast<int>(random_() % 650) - 340);
        return nearestDouble(text);
    }

    // `count` random digits, the first not zero, with a point after the first.
    std::string digits(std::size_t count) {
        std::string text(1, static_cast<char>('1' + random_() % 9));
        text += '.';
        while (text.size() < count + 1) {
            text += static_cast<char>('0' + random_() % 10);
        }
        return text;
    }

    static constexpr std::uint64_t SignBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t FractionBits = (std::uint64_t{1} << 52) - 1;

    std::mt19937_64 random_;
    unsigned turn_ = 0;
};

}  // namespace zolvani::differential
