/*
 * Runs the temperature conversions through HandleKeyPress as a user would: a text goes into one
 * field, Enter is pressed there, and the texts of the group are compared. The table covers single
 * presses on a new store by way of expectRuleCase, which also checks that fields of other groups
 * stay as they were. The sequence fixture keeps one store over several presses, so that what one
 * conversion wrote becomes the input of the next.
 */
#include "rule_case.h"

#include <tuple>
#include <vector>

namespace zolvani {
namespace {

using F = EntryField;

const std::vector<RuleCase> TemperatureCases = {
    {"Cels100", F::TxtCels, "100", {{F::TxtCels, "100"}, {F::TxtFahr, "212"}, {F::TxtKel, "373.15"}}},
    {"Cels37", F::TxtCels, "37", {{F::TxtCels, "37"}, {F::TxtFahr, "98.6"}, {F::TxtKel, "310.15"}}},
    {"Cels36_6", F::TxtCels, "36.6", {{F::TxtCels, "36.6"}, {F::TxtFahr, "97.88"}, {F::TxtKel, "309.75"}}},
    {"CelsMinus40", F::TxtCels, "-40", {{F::TxtCels, "-40"}, {F::TxtFahr, "-40"}, {F::TxtKel, "233.15"}}},
    {"CelsAbsoluteZero", F::TxtCels, "-273.15",
     {{F::TxtCels, "-273.15"}, {F::TxtFahr, "-459.67"}, {F::TxtKel, "0"}}},
    {"CelsTenth", F::TxtCels, "0.1", {{F::TxtCels, "0.1"}, {F::TxtFahr, "32.18"}, {F::TxtKel, "273.25"}}},
    {"CelsKeepsTypedText", F::TxtCels, "100.0",
     {{F::TxtCels, "100.0"}, {F::TxtFahr, "212"}, {F::TxtKel, "373.15"}}},
    {"Fahr100", F::TxtFahr, "100",
     {{F::TxtCels, "37.7777777777778"}, {F::TxtFahr, "100"}, {F::TxtKel, "310.927777777778"}}},
    {"Fahr0", F::TxtFahr, "0",
     {{F::TxtCels, "-17.7777777777778"}, {F::TxtFahr, "0"}, {F::TxtKel, "255.372222222222"}}},
    // Computed in extended precision, as x87 arithmetic would, Celsius would end in ...444.
    {"FahrLastDigitOfDoublePrecision", F::TxtFahr, "9354.01",
     {{F::TxtCels, "5178.89444444445"}, {F::TxtFahr, "9354.01"}, {F::TxtKel, "5452.04444444444"}}},
    {"Fahr98_6", F::TxtFahr, "98.6", {{F::TxtCels, "37"}, {F::TxtFahr, "98.6"}, {F::TxtKel, "310.15"}}},
    {"FahrAbsoluteZero", F::TxtFahr, "-459.67",
     {{F::TxtCels, "-273.15"}, {F::TxtFahr, "-459.67"}, {F::TxtKel, "0"}}},
    {"Kel0", F::TxtKel, "0", {{F::TxtCels, "-273.15"}, {F::TxtFahr, "-459.67"}, {F::TxtKel, "0"}}},
    {"Kel300", F::TxtKel, "300", {{F::TxtCels, "26.85"}, {F::TxtFahr, "80.33"}, {F::TxtKel, "300"}}},
    {"Kel300_0RewritesOwnField", F::TxtKel, "300.0",
     {{F::TxtCels, "26.85"}, {F::TxtFahr, "80.33"}, {F::TxtKel, "300"}}},
    {"Kel1_23456789", F::TxtKel, "1.23456789",
     {{F::TxtCels, "-271.91543211"}, {F::TxtFahr, "-457.447777798"}, {F::TxtKel, "1.23456788999999"}}},
    {"Kel2_7315", F::TxtKel, "2.7315",
     {{F::TxtCels, "-270.4185"}, {F::TxtFahr, "-454.7533"}, {F::TxtKel, "2.73149999999998"}}},
    // Fahrenheit comes from the rewritten Kelvin text: from the Celsius text it would end in ...553.
    {"KelReadsBackItsRewrittenText", F::TxtKel, "173.2956865358166",
     {{F::TxtCels, "-99.8543134641834"}, {F::TxtFahr, "-147.737764235529"}, {F::TxtKel, "173.295686535817"}}},
    {"KelWhatFahr0Wrote", F::TxtKel, "255.372222222222",
     {{F::TxtCels, "-17.777777777778"}, {F::TxtFahr, "-3.97903932025656E-13"}, {F::TxtKel, "255.372222222222"}}},
    {"KelNegative", F::TxtKel, "-10", {{F::TxtCels, "-283.15"}, {F::TxtFahr, "-477.67"}, {F::TxtKel, "-10"}}},
};

// Combine pairs every case with every separator, so a row added to the table is run with all of
// them.
class TemperatureRule : public ::testing::TestWithParam<std::tuple<RuleCase, std::string>> {};

TEST_P(TemperatureRule, FillsTheGroupAndNothingElse) {
    const auto& [c, separator] = GetParam();
    expectRuleCase(c, separator);
}

INSTANTIATE_TEST_SUITE_P(Examples, TemperatureRule,
                         ::testing::Combine(::testing::ValuesIn(TemperatureCases), ::testing::ValuesIn(RuleSeparators)),
                         [](const auto& info) {
                             // Gives names such as Cels100_Comma. Case names must be unique and
                             // made of letters, digits and underscores, which is why 36.6 is
                             // spelled 36_6.
                             return ruleCaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

// GoogleTest builds a new fixture for each test, so the store starts new there but lasts through
// all presses within one test.
class TemperatureSequence : public ::testing::TestWithParam<std::string> {
protected:
    void enter(EntryField field) {
        const KeyPressOutcome outcome = HandleKeyPress(store, field, EnterKey, separator());
        // An ASSERT in a helper returns from the helper only, so the calling test goes on after
        // this failure.
        ASSERT_FALSE(outcome.failed());
    }
    // Sets the text without converting anything; the other fields change only when enter follows.
    void type(EntryField field, const std::string& text) { store.replace(field, withSeparator(text, separator())); }
    std::string shown(EntryField field) const { return store.read(field); }
    std::string dotted(const std::string& text) const { return withSeparator(text, separator()); }
    const std::string& separator() const { return GetParam(); }

    MemoryFieldStore store;
};

// The first Enter may rewrite the typed text; the second reads that rewritten text and must arrive
// at the same three. For 999999999999 Celsius is 999999999725.85, and adding 273.15 leads back to
// 999999999999.
TEST_P(TemperatureSequence, ASecondEnterInKelvinChangesNothing) {
    for (const char* kelvin : {"300.0", "274", "273", "-2", "999999999999", "0.5"}) {
        SCOPED_TRACE(kelvin);
        type(EntryField::TxtKel, kelvin);
        enter(EntryField::TxtKel);
        const std::string celsius = shown(EntryField::TxtCels);
        const std::string fahrenheit = shown(EntryField::TxtFahr);
        const std::string rewritten = shown(EntryField::TxtKel);
        enter(EntryField::TxtKel);
        EXPECT_EQ(shown(EntryField::TxtCels), celsius);
        EXPECT_EQ(shown(EntryField::TxtFahr), fahrenheit);
        EXPECT_EQ(shown(EntryField::TxtKel), rewritten);
    }
}

// The second Enter starts from the rounded text, not from the full value: 37.7777777777778 * 9 / 5
// + 32 is about 100.00000000000004, which 15 digits bring back to 100.
TEST_P(TemperatureSequence, CelsiusWrittenByFahrenheitConvertsBack) {
    type(EntryField::TxtFahr, "100");
    enter(EntryField::TxtFahr);
    EXPECT_EQ(shown(EntryField::TxtCels), dotted("37.7777777777778"));
    enter(EntryField::TxtCels);
    EXPECT_EQ(shown(EntryField::TxtFahr), dotted("100"));
    EXPECT_EQ(shown(EntryField::TxtKel), dotted("310.927777777778"));
}

INSTANTIATE_TEST_SUITE_P(Separators, TemperatureSequence, ::testing::ValuesIn(RuleSeparators),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace zolvani
