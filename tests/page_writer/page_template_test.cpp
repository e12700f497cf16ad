/*
 * Checks filledTemplate against one fixed map of values in two parameterised suites. The first
 * compares the filled text with the expected text; the second expects std::invalid_argument with
 * an exact message when a placeholder has no value. Each case is a small struct whose name field
 * becomes the test's name, so names must be unique within their suite and fit for a GoogleTest
 * name.
 */
#include "page_template.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace zolvani::web {
namespace {

// A_1 covers a placeholder name with an underscore and a digit, and its value shows that markup
// goes in unescaped. EMPTY is a known name with an empty value, which must not be taken for a
// missing one.
const std::map<std::string, std::string, std::less<>> Values = {
    {"NAME", "Zolvani"},
    {"EMPTY", ""},
    {"A_1", "<b>"},
};

struct Filling {
    std::string name;
    std::string text;
    std::string filled;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Filling. A failure then shows the case's name instead of a dump of the struct's bytes.
void PrintTo(const Filling& c, std::ostream* os) { *os << c.name; }

class FilledTemplate : public ::testing::TestWithParam<Filling> {};

TEST_P(FilledTemplate, ReplacesEachPlaceholderAndNothingElse) {
    EXPECT_EQ(filledTemplate(GetParam().text, Values), GetParam().filled);
}

// An @ that opens no complete placeholder must come through as text, also at the very end of the
// input. In Adjacent the second @ closes NAME and the third opens A_1, so the two values meet with
// nothing between them.
INSTANTIATE_TEST_SUITE_P(Texts, FilledTemplate,
                         ::testing::Values(Filling{"NoPlaceholder", "plain text", "plain text"},
                                           Filling{"Empty", "", ""},
                                           Filling{"One", "<title>@NAME@</title>", "<title>Zolvani</title>"},
                                           Filling{"Adjacent", "@NAME@@A_1@", "Zolvani<b>"},
                                           Filling{"EmptyValue", "[@EMPTY@]", "[]"},
                                           Filling{"ValueIsNotFilledAgain", "@A_1@ @NAME@", "<b> Zolvani"},
                                           Filling{"CssAtRule", "@media (forced-colors: active) {}",
                                                   "@media (forced-colors: active) {}"},
                                           Filling{"Address", "someone@example.org", "someone@example.org"},
                                           Filling{"TwoAtSigns", "@@", "@@"},
                                           Filling{"LastCharacter", "@NAME@ @", "Zolvani @"},
                                           Filling{"Unclosed", "@NAME", "@NAME"}),
                         [](const auto& info) { return info.param.name; });

struct Refusal {
    std::string name;
    std::string text;
    std::string message;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class UnknownPlaceholder : public ::testing::TestWithParam<Refusal> {};

// A misspelt or missing value stops the build instead of reaching a published file.
TEST_P(UnknownPlaceholder, IsRefusedByName) {
    // EXPECT_THROW would check the type alone; catching the error here lets its message be
    // compared too. FAIL() is reached only when nothing was thrown.
    try {
        (void)filledTemplate(GetParam().text, Values);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// NAMES starts with the known name NAME, so the second case fails if a name is matched by its
// beginning, or if the message names the first placeholder instead of the unknown one.
INSTANTIATE_TEST_SUITE_P(Texts, UnknownPlaceholder,
                         ::testing::Values(Refusal{"Unknown", "<p>@TITLE@</p>", "no value for the placeholder @TITLE@"},
                                           Refusal{"AfterAKnownOne", "@NAME@ @NAMES@",
                                                   "no value for the placeholder @NAMES@"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zolvani::web
