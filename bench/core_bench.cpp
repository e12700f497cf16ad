// Each number routine beside the standard library's bare std::from_chars / std::to_chars over the
// same inputs, as a yardstick for what the routines add to the digit work, and a whole Kelvin
// conversion over the in-memory fields.
#include "key_press.h"
#include "memory_field_store.h"
#include "number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace {

using namespace zolvani;

// Texts and Values hold the same eight numbers in the same order, so the reading and writing
// benchmarks work on matching data. A loop over either list handles all eight per iteration, and
// the reported time is for the eight together.
const std::vector<std::string> Texts = {"100", "-273.15", "37.7777777777778", "1.23456788999999", "1.5E-07",
                                        "310.927777777778", "0.45359237", "2500"};
// Some values carry more than 15 significant digits, so writing them at 15 has to round:
// 37.77777777777778 becomes 37.7777777777778, the text above.
const std::vector<double> Values = {100.0, -273.15, 37.77777777777778, 1.2345678899999939, 1.5e-7,
                                    310.92777777777775, 0.45359237, 2500.0};

void ParseNumberDot(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : Texts) {
            benchmark::DoNotOptimize(ParseNumber(text, "."));
        }
    }
}
BENCHMARK(ParseNumberDot);

void ParseNumberComma(benchmark::State& state) {
    std::vector<std::string> texts;
    // Taken by value, so the shared list stays as it is. "-273.15" becomes "-273,15", while "100"
    // has no point to change. All this happens ahead of the timed loop.
    for (std::string text : Texts) {
        for (char& c : text) {
            c = c == '.' ? ',' : c;
        }
        texts.push_back(text);
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(ParseNumber(text, ","));
        }
    }
}
BENCHMARK(ParseNumberComma);

void BareFromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : Texts) {
            double value = 0;
            // Both the result and the parsed value are kept alive, or the optimizer could drop the
            // work being timed.
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(BareFromChars);

void ParseNumberHundredThousandDigits(benchmark::State& state) {
    // 100,001 characters worth 10 to the power 100,000, far above the largest double of about
    // 1.8E308. One iteration parses this single text, not eight.
    const std::string text = "1" + std::string(100000, '0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseNumber(text, "."));
    }
}
BENCHMARK(ParseNumberHundredThousandDigits);

void FormatNumberDot(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : Values) {
            benchmark::DoNotOptimize(FormatNumber(value, "."));
        }
    }
}
BENCHMARK(FormatNumberDot);

void BareToChars(benchmark::State& state) {
    // The longest output is 22 characters: sign, digit, point, 14 decimals, "e", exponent sign and
    // three exponent digits. It therefore fits in 32.
    std::array<char, 32> out{};
    for (auto _ : state) {
        for (double value : Values) {
            benchmark::DoNotOptimize(
                std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::scientific, 14));
            // Makes the compiler treat the characters in the buffer as read, since the returned
            // result alone does not cover them.
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(BareToChars);

void RoundTripValues(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : Values) {
            benchmark::DoNotOptimize(RoundTrip(value));
        }
    }
}
BENCHMARK(RoundTripValues);

void BareToCharsThenFromChars(benchmark::State& state) {
    std::array<char, 32> out{};
    for (auto _ : state) {
        for (double value : Values) {
            // std::to_chars writes no terminating null, so its end pointer is what bounds the read
            // back.
            const auto end =
                std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::scientific, 14).ptr;
            double back = 0;
            std::from_chars(out.data(), end, back);
            benchmark::DoNotOptimize(back);
        }
    }
}
BENCHMARK(BareToCharsThenFromChars);

void KelvinRule(benchmark::State& state) {
    MemoryFieldStore store;
    for (auto _ : state) {
        // The entry is put back ahead of every Enter, so each iteration starts from the same
        // Kelvin text whatever the last one left there. The replacement is part of the measured
        // time.
        store.replace(EntryField::TxtKel, "173.2956865358166");
        benchmark::DoNotOptimize(HandleKeyPress(store, EntryField::TxtKel, EnterKey, "."));
    }
}
BENCHMARK(KelvinRule);

}  // namespace
