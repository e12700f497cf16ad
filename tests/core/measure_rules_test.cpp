/*
 * Runs a table of worked conversions for length, mass and volume, each row once with every decimal
 * separator in RuleSeparators. A row names the field typed into, the typed text and the texts
 * expected in its whole group; expectRuleCase gets the row together with the separator.
 */
#include "rule_case.h"

#include <tuple>
#include <vector>

namespace zolvani {
namespace {

using F = EntryField;

// The expected digits pin each factor separately. One pound gives 0.45359237 kg but 453.592 g, so
// grams are not derived from the kilogram result; likewise 1000 g give 2.204622622 lb and 1 kg
// gives 2.20462262185. The typed field keeps its text, as "2.50" and "-0" show, while the results
// computed from "-0" are a plain "0".
const std::vector<RuleCase> MeasureCases = {
    {"Pounds1", F::txtpounds, "1", {{F::txtkilogr, "0.45359237"}, {F::txtgram, "453.592"}, {F::txtpounds, "1"}}},
    {"Grams453_592", F::txtgram, "453.592",
     {{F::txtkilogr, "0.453592"}, {F::txtgram, "453.592"}, {F::txtpounds, "0.999999184358224"}}},
    {"Grams1000", F::txtgram, "1000", {{F::txtkilogr, "1"}, {F::txtgram, "1000"}, {F::txtpounds, "2.204622622"}}},
    {"Grams1500", F::txtgram, "1500", {{F::txtkilogr, "1.5"}, {F::txtgram, "1500"}, {F::txtpounds, "3.306933933"}}},
    {"Kilograms1", F::txtkilogr, "1", {{F::txtkilogr, "1"}, {F::txtgram, "1000"}, {F::txtpounds, "2.20462262185"}}},
    {"KilogramsOnePound", F::txtkilogr, "0.45359237",
     {{F::txtkilogr, "0.45359237"}, {F::txtgram, "453.59237"}, {F::txtpounds, "1.00000000000056"}}},
    {"KilogramsNegative", F::txtkilogr, "-1",
     {{F::txtkilogr, "-1"}, {F::txtgram, "-1000"}, {F::txtpounds, "-2.20462262185"}}},
    {"Millimeters3", F::txtMillim, "3", {{F::txtMeters, "0.003"}, {F::txtCentim, "0.3"}, {F::txtMillim, "3"}}},
    {"Millimeters5", F::txtMillim, "5", {{F::txtMeters, "0.005"}, {F::txtCentim, "0.5"}, {F::txtMillim, "5"}}},
    {"Centimeters25", F::txtCentim, "25", {{F::txtMeters, "0.25"}, {F::txtCentim, "25"}, {F::txtMillim, "250"}}},
    {"Meters1_5", F::txtMeters, "1.5", {{F::txtMeters, "1.5"}, {F::txtCentim, "150"}, {F::txtMillim, "1500"}}},
    {"Liters2_5", F::txtliter, "2.5", {{F::txtliter, "2.5"}, {F::txtmillit, "2500"}}},
    {"LitersKeepTypedText", F::txtliter, "2.50", {{F::txtliter, "2.50"}, {F::txtmillit, "2500"}}},
    {"Milliliters250", F::txtmillit, "250", {{F::txtliter, "0.25"}, {F::txtmillit, "250"}}},
    {"Meters0", F::txtMeters, "0", {{F::txtMeters, "0"}, {F::txtCentim, "0"}, {F::txtMillim, "0"}}},
    {"Centimeters0", F::txtCentim, "0", {{F::txtMeters, "0"}, {F::txtCentim, "0"}, {F::txtMillim, "0"}}},
    {"Millimeters0", F::txtMillim, "0", {{F::txtMeters, "0"}, {F::txtCentim, "0"}, {F::txtMillim, "0"}}},
    {"Kilograms0", F::txtkilogr, "0", {{F::txtkilogr, "0"}, {F::txtgram, "0"}, {F::txtpounds, "0"}}},
    {"Grams0", F::txtgram, "0", {{F::txtkilogr, "0"}, {F::txtgram, "0"}, {F::txtpounds, "0"}}},
    {"PoundsMinus0", F::txtpounds, "-0", {{F::txtkilogr, "0"}, {F::txtgram, "0"}, {F::txtpounds, "-0"}}},
    {"Liters0", F::txtliter, "0", {{F::txtliter, "0"}, {F::txtmillit, "0"}}},
    {"Milliliters0", F::txtmillit, "0", {{F::txtliter, "0"}, {F::txtmillit, "0"}}},
};

// The fixture holds no state; it only ties the row and separator pair to the test.
class MeasureRule : public ::testing::TestWithParam<std::tuple<RuleCase, std::string>> {};

TEST_P(MeasureRule, FillsTheGroupAndNothingElse) {
    const auto& [c, separator] = GetParam();
    expectRuleCase(c, separator);
}

// Combine forms every pairing of row and separator, so a new row is tested with each separator
// without further code.
INSTANTIATE_TEST_SUITE_P(Examples, MeasureRule,
                         ::testing::Combine(::testing::ValuesIn(MeasureCases), ::testing::ValuesIn(RuleSeparators)),
                         [](const auto& info) {
                             // The name is made from both parts because test names must be unique
                             // within the suite. GoogleTest allows only letters, digits and
                             // underscores there, hence row names like Grams453_592.
                             return ruleCaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zolvani
