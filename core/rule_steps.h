#pragma once

#include "field_store.h"
#include "key_press.h"
#include "number_text.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>

// The rules' last digits depend on every double operation being rounded on its own; extended
// precision intermediates (x87) would change them.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must be evaluated in double precision");

namespace zolvani::detail {

// Runs a rule's steps in order, each reading its source afresh, parsing it, applying its formula
// and writing FormatNumber of the result into its target. The first failing step writes nothing
// and every later step is skipped.
class RuleSteps {
public:
    RuleSteps(FieldStore& store, std::string_view decimalSeparator)
        : store_(store), decimalSeparator_(decimalSeparator) {}

    template <typename Formula>
    RuleSteps& step(EntryField source, EntryField target, Formula formula) {
        if (failure_) {
            return *this;
        }
        const ParseResult parsed = ParseNumber(store_.read(source), decimalSeparator_);
        if (!parsed.ok()) {
            failure_ = RuleFailure{source, target, parsed.error()};
            return *this;
        }
        const double result = formula(parsed.value());
        if (!std::isfinite(result)) {
            failure_ = RuleFailure{source, target, NumberError::OutOfRange};
            return *this;
        }
        store_.replace(target, FormatNumber(result, decimalSeparator_));
        return *this;
    }

    std::optional<RuleFailure> failure() const { return failure_; }

private:
    FieldStore& store_;
    std::string_view decimalSeparator_;
    std::optional<RuleFailure> failure_;
};

}  // namespace zolvani::detail
