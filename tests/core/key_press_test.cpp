/*
 * Tests HandleKeyPress against stores held in memory, checking both the outcome it returns and
 * what it did to the fields. Where the order or absence of accesses matters, a logging store
 * records every read and replacement; where only the final texts matter, the plain memory store is
 * enough. The cases go from keys that must do nothing, through the step order of each field's
 * rule, to texts that cannot be read and values too large for a double.
 */
#include "field_store.h"
#include "key_press.h"
#include "memory_field_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolvani {
namespace {

using F = EntryField;

// A store that keeps a log of every read and replacement, "r TxtKel" and "w TxtCels".
class RecordingStore final : public FieldStore {
public:
    // Reading is const in the interface, which is why the log has to be mutable.
    std::string read(EntryField field) const override {
        log.push_back("r " + std::string(fieldName(field)));
        return texts.read(field);
    }
    void replace(EntryField field, const std::string& text) override {
        log.push_back("w " + std::string(fieldName(field)));
        texts.replace(field, text);
    }

    // Tests set up and inspect fields through this member directly, so that their own accesses do
    // not appear in the log.
    MemoryFieldStore texts;
    mutable std::vector<std::string> log;
};

TEST(HandleKeyPress, KeysOtherThanEnterReadAndWriteNothing) {
    // Besides ordinary characters the list has the ends of the signed 16-bit range, and 269, which
    // is 256 + 13 and would pass for a carriage return if cut to eight bits.
    const KeyCode keys[] = {'0', '5', 'a', 'E', '.', ',', '-', 8, 27, 10, 9, 32, 0, -1, 12, 14, 269, 32767, -32768};
    for (EntryField field : AllEntryFields) {
        for (KeyCode key : keys) {
            SCOPED_TRACE(std::string(fieldName(field)) + " key " + std::to_string(key));
            RecordingStore store;
            const KeyPressOutcome outcome = HandleKeyPress(store, field, key, ".");
            EXPECT_FALSE(outcome.ruleRan);
            EXPECT_FALSE(outcome.failed());
            EXPECT_TRUE(store.log.empty());
        }
    }
}

// Each field's rule, step by step: the order of reads and writes decides what the Kelvin rule
// reads back.
TEST(HandleKeyPress, EnterRunsTheFieldsOwnRuleOnceInStepOrder) {
    // The log is the complete expected sequence, compared as a whole, so an extra, missing or
    // swapped access fails the case.
    struct Case {
        EntryField field;
        std::vector<std::string> log;
    };
    // Most rules read their own field again before the second write. The Kelvin rule instead reads
    // back the TxtCels it has just written, rewrites its own field from it, and reads that for
    // TxtFahr.
    const Case cases[] = {
        {F::TxtCels, {"r TxtCels", "w TxtFahr", "r TxtCels", "w TxtKel"}},
        {F::TxtFahr, {"r TxtFahr", "w TxtCels", "r TxtFahr", "w TxtKel"}},
        {F::TxtKel, {"r TxtKel", "w TxtCels", "r TxtCels", "w TxtKel", "r TxtKel", "w TxtFahr"}},
        {F::txtMeters, {"r txtMeters", "w txtCentim", "r txtMeters", "w txtMillim"}},
        {F::txtCentim, {"r txtCentim", "w txtMeters", "r txtCentim", "w txtMillim"}},
        {F::txtMillim, {"r txtMillim", "w txtMeters", "r txtMillim", "w txtCentim"}},
        {F::txtkilogr, {"r txtkilogr", "w txtgram", "r txtkilogr", "w txtpounds"}},
        {F::txtgram, {"r txtgram", "w txtkilogr", "r txtgram", "w txtpounds"}},
        {F::txtpounds, {"r txtpounds", "w txtkilogr", "r txtpounds", "w txtgram"}},
        {F::txtliter, {"r txtliter", "w txtmillit"}},
        {F::txtmillit, {"r txtmillit", "w txtliter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(fieldName(c.field)));
        RecordingStore store;
        store.texts.replace(c.field, "7");
        const KeyPressOutcome outcome = HandleKeyPress(store, c.field, EnterKey, ".");
        EXPECT_TRUE(outcome.ruleRan);
        EXPECT_FALSE(outcome.failed());
        EXPECT_EQ(store.log, c.log);
    }
}

// A text that is not a number stops the rule at its first step, before any write.
TEST(HandleKeyPress, UnreadableTextChangesNoField) {
    // "12abc" and "1.2.3" start with a valid number, so converting just a prefix would wrongly
    // accept them. "inf", "nan" and "0x10" are forms that strtod takes, and "2,5" has a comma
    // while the separator passed is a point.
    const std::string texts[] = {"", "   ", "abc", "12abc", "-", ".", "1.2.3", "inf", "nan", "0x10", "2,5"};
    for (EntryField field : AllEntryFields) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(fieldName(field)) + " '" + text + "'");
            RecordingStore store;
            for (EntryField other : AllEntryFields) {
                store.texts.replace(other, "kept");
            }
            // This must follow the loop above, which puts "kept" into the tested field as well.
            store.texts.replace(field, text);
            store.log.clear();
            const KeyPressOutcome outcome = HandleKeyPress(store, field, EnterKey, ".");
            // The assertion ends the test when there is no failure, as the next lines dereference
            // it.
            ASSERT_TRUE(outcome.failed());
            EXPECT_EQ(outcome.failure->error, NumberError::NotANumber);
            EXPECT_EQ(outcome.failure->source, field);
            // One read and nothing else: comparing texts alone would miss a write that put back
            // the same text.
            EXPECT_EQ(store.log, std::vector<std::string>{"r " + std::string(fieldName(field))});
            for (EntryField other : AllEntryFields) {
                EXPECT_EQ(store.texts.read(other), other == field ? text : "kept");
            }
        }
    }
}

// A value or result beyond the range of a double: the failing step writes nothing, later steps
// do not run, earlier steps keep what they wrote.
TEST(HandleKeyPress, OutOfRangeStopsAtTheFailingStep) {
    // failedTarget is the field that the failing step was meant to fill; shown lists the texts
    // expected afterwards, both those already written and those left alone.
    struct Case {
        const char* name;
        EntryField field;
        std::string typed;
        EntryField failedTarget;
        std::vector<std::pair<EntryField, std::string>> shown;
    };
    // A double ends near 1.8E+308. 1E+306 metres fit as 1E+308 centimetres but not as 1E+309
    // millimetres, so the first write stays. 1.7E+308 kelvin survive the trip to Celsius and back,
    // where the offset is lost in rounding, but 9/5 of that is about 3.06E+308.
    const Case cases[] = {
        {"typed beyond range", F::TxtCels, "1E+400", F::TxtFahr,
         {{F::TxtCels, "1E+400"}, {F::TxtFahr, "kept"}, {F::TxtKel, "kept"}}},
        {"first product overflows", F::txtkilogr, "1E+306", F::txtgram,
         {{F::txtgram, "kept"}, {F::txtpounds, "kept"}}},
        {"second product overflows", F::txtMeters, "1E+306", F::txtMillim,
         {{F::txtCentim, "1E+308"}, {F::txtMillim, "kept"}}},
        {"kelvin overflows at its third step", F::TxtKel, "1.7E+308", F::TxtFahr,
         {{F::TxtCels, "1.7E+308"}, {F::TxtKel, "1.7E+308"}, {F::TxtFahr, "kept"}}},
        {"negative overflow", F::txtliter, "-1E+306", F::txtmillit, {{F::txtmillit, "kept"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFieldStore store;
        for (EntryField other : AllEntryFields) {
            store.replace(other, "kept");
        }
        store.replace(c.field, c.typed);
        const KeyPressOutcome outcome = HandleKeyPress(store, c.field, EnterKey, ".");
        ASSERT_TRUE(outcome.failed());
        EXPECT_EQ(outcome.failure->error, NumberError::OutOfRange);
        EXPECT_EQ(outcome.failure->target, c.failedTarget);
        for (const auto& [field, text] : c.shown) {
            EXPECT_EQ(store.read(field), text) << fieldName(field);
        }
        for (EntryField other : AllEntryFields) {
            // Fields of other groups must stay untouched even when a rule stops halfway.
            if (groupOf(other) != groupOf(c.field)) {
                EXPECT_EQ(store.read(other), "kept");
            }
        }
    }
}

TEST(HandleKeyPress, TheLargestDoubleConvertsWithoutOverflow) {
    MemoryFieldStore store;
    // The largest double is about 1.7976931348623157E+308. Rounded to 15 digits it would end in
    // 232 and lie out of range, so the text is cut to 231. Both results are smaller than the
    // input, so neither can overflow.
    store.replace(F::txtgram, "1.79769313486231E+308");
    const KeyPressOutcome outcome = HandleKeyPress(store, F::txtgram, EnterKey, ".");
    EXPECT_FALSE(outcome.failed());
    EXPECT_EQ(store.read(F::txtkilogr), "1.79769313486231E+305");
    EXPECT_EQ(store.read(F::txtpounds), "3.96323495253155E+305");
}

}  // namespace
}  // namespace zolvani
