/*
 * Presses one key in one box and checks what is announced for it. Each case goes through
 * announce(), which fills a store, handles the key through a recording wrapper and turns the
 * outcome into an announcement, whose kind and text are then compared. Enter must yield the values
 * written or a failure tip, and the other keys tried must yield nothing.
 */
#include "announcement.h"
#include "memory_field_store.h"
#include "separators.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace zolvani::form {
namespace {

using F = EntryField;
using Kind = Announcement::Kind;

struct Case {
    const char* name;
    EntryField field;
    std::string typed;
    std::string separator;
    Kind kind;
    std::string said;
};

// One key press over a store whose other boxes hold text already, which a result never names.
Announcement announce(const Case& c, KeyCode key = EnterKey) {
    MemoryFieldStore texts;
    for (EntryField field : AllEntryFields) {
        texts.replace(field, "7");
    }
    texts.replace(c.field, c.typed);
    // Wrapped only after the boxes are filled through `texts`, so the setup is not among the
    // writes made through `store`; otherwise the untouched "7" boxes could be announced as
    // results.
    WriteRecordingStore store(texts);
    const KeyPressOutcome outcome = HandleKeyPress(store, c.field, key, c.separator);
    return announcementOf(outcome, store, c.separator);
}

void expectSaid(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Announcement announcement = announce(c);
        EXPECT_EQ(announcement.kind, c.kind);
        EXPECT_EQ(announcement.text, c.said);
    }
}

TEST(Announcement, AnEnterThatConvertsNamesEachValueWrittenWithItsUnitInBoxOrder) {
    // The comma row worked through: 36.6 * 1.8 + 32 = 97.88 and 36.6 + 273.15 = 309.75, both
    // expected with the separator that was typed.
    const Case cases[] = {
        {"celsius", F::TxtCels, "100", ".", Kind::Result, "212 Fahrenheit, 373.15 Kelvin"},
        {"fahrenheit", F::TxtFahr, "212", ".", Kind::Result, "100 Celsius, 373.15 Kelvin"},
        {"kelvin rewrites its own box", F::TxtKel, "373.15", ".", Kind::Result,
         "100 Celsius, 212 Fahrenheit, 373.15 Kelvin"},
        {"decimal comma", F::TxtCels, "36,6", ",", Kind::Result, "97,88 Fahrenheit, 309,75 Kelvin"},
        {"two-byte separator", F::TxtCels, withSeparator("36.6", ArabicDecimalSeparator),
         ArabicDecimalSeparator, Kind::Result,
         withSeparator("97.88 Fahrenheit, 309.75 Kelvin", ArabicDecimalSeparator)},
        {"meters", F::txtMeters, "1.5", ".", Kind::Result, "150 Centimeters, 1500 Millimeters"},
        {"pounds", F::txtpounds, "1", ".", Kind::Result, "0.45359237 Kilograms, 453.592 Grams"},
        {"liters", F::txtliter, "2", ".", Kind::Result, "2000 Milliliters"},
        {"milliliters", F::txtmillit, "250", ".", Kind::Result, "0.25 Liters"},
    };
    expectSaid(cases);
}

// A failure says why the conversion stopped, once, also where an earlier step wrote a box.
TEST(Announcement, AnEnterThatFailsGivesTheFailureTip) {
    // In the last row 1E+306 meters is 1E+308 centimeters, which a double can hold, but 1E+309
    // millimeters is beyond its range, so the failure comes after a box was written.
    const Case cases[] = {
        {"not a number", F::TxtCels, "abc", ".", Kind::Failure,
         "Not a number: type a number such as 12.5"},
        {"empty box, decimal comma", F::txtliter, "", ",", Kind::Failure,
         "Not a number: type a number such as 12,5"},
        {"out of range after a step wrote", F::txtMeters, "1E+306", ".", Kind::Failure,
         "Out of range: the number or its conversion is too large or too small"},
    };
    expectSaid(cases);
}

TEST(Announcement, KeysOtherThanEnterSayNothing) {
    for (const KeyCode key : {KeyCode{'1'}, KeyCode{8}, KeyCode{27}, KeyCode{10}}) {
        SCOPED_TRACE(key);
        // "abc" gives a failure tip on Enter, so a key wrongly handled as Enter would show up
        // here.
        const Announcement announcement = announce({"digit", F::TxtCels, "abc", ".", Kind::None, ""}, key);
        EXPECT_EQ(announcement.kind, Kind::None);
        EXPECT_EQ(announcement.text, "");
    }
}

}  // namespace
}  // namespace zolvani::form
