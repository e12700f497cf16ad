#pragma once

#include "entry_field.h"
#include "key_press.h"
#include "memory_field_store.h"
#include "separators.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace zolvani {

// One Enter: the text typed into a field and the texts the group shows afterwards, written
// with "."; each case also runs with other separators in the dot's place.
struct RuleCase {
    std::string name;
    EntryField field;
    std::string typed;
    std::map<EntryField, std::string> expected;  // every field of the group, the typed one included
};

inline void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

inline std::string ruleCaseName(const RuleCase& c, const std::string& separator) {
    const char* locale = separator == "." ? "Dot" : separator == "," ? "Comma" : "Arabic";
    return c.name + "_" + locale;
}

// Fills every field outside the group with a text of its own, so a test sees any stray write.
inline void fillOtherGroups(MemoryFieldStore& store, Group group) {
    for (EntryField f : AllEntryFields) {
        if (groupOf(f) != group) {
            store.replace(f, "untouched " + std::string(fieldName(f)));
        }
    }
}

inline void expectRuleCase(const RuleCase& c, const std::string& separator) {
    MemoryFieldStore store;
    fillOtherGroups(store, groupOf(c.field));
    store.replace(c.field, withSeparator(c.typed, separator));

    const KeyPressOutcome outcome = HandleKeyPress(store, c.field, EnterKey, separator);

    EXPECT_TRUE(outcome.ruleRan);
    EXPECT_FALSE(outcome.failed());
    for (EntryField f : AllEntryFields) {
        SCOPED_TRACE(std::string(fieldName(f)));
        if (groupOf(f) == groupOf(c.field)) {
            EXPECT_EQ(store.read(f), withSeparator(c.expected.at(f), separator));
        } else {
            EXPECT_EQ(store.read(f), "untouched " + std::string(fieldName(f)));
        }
    }
}

inline const std::string RuleSeparators[] = {".", ",", ArabicDecimalSeparator};

}  // namespace zolvani
