#pragma once

#include "entry_field.h"
#include "number_text.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zolvani {

class FieldStore;

// The 16-bit signed character code that a key press carries.
using KeyCode = std::int16_t;
inline constexpr KeyCode EnterKey = 13;

// Where a conversion rule stopped: the step that read `source` and would have written `target`.
// That step wrote nothing and no later step ran; earlier steps keep what they wrote.
struct RuleFailure {
    EntryField source;
    EntryField target;
    NumberError error;
};

// What one key press came to.
struct [[nodiscard]] KeyPressOutcome {
    bool ruleRan = false;                // false: the key was not Enter, nothing was read or written
    std::optional<RuleFailure> failure;  // set when the rule stopped at a failing step

    bool failed() const { return failure.has_value(); }
};

// The one entry point for key presses in an entry box. Every code but EnterKey returns at once
// without reading or writing; EnterKey runs the conversion rule of `field` to its end over
// `store`, reading and writing numbers with `decimalSeparator`. The key code is taken by value
// and never changed. A text that is not a number, or a result beyond the range of a double,
// ends the rule at that step before it writes, and comes back in the outcome.
KeyPressOutcome HandleKeyPress(FieldStore& store, EntryField field, KeyCode keyCode,
                               std::string_view decimalSeparator);

}  // namespace zolvani
