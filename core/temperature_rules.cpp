// Each rule is its own fixed sequence of steps. The operations run left to right, one double
// operation at a time, with 9/5 applied as a multiplication and then a division; where RoundTrip
// stands differs from rule to rule and decides the last digits shown.
#include "rule_steps.h"
#include "rules.h"

namespace zolvani::detail {

std::optional<RuleFailure> runTxtCelsRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::TxtCels, EntryField::TxtFahr, [](double v) { return RoundTrip(v * 9 / 5) + 32; })
        .step(EntryField::TxtCels, EntryField::TxtKel, [](double v) { return RoundTrip(v + 273.15); })
        .failure();
}

std::optional<RuleFailure> runTxtFahrRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::TxtFahr, EntryField::TxtCels, [](double v) { return RoundTrip(v - 32) * 5 / 9; })
        .step(EntryField::TxtFahr, EntryField::TxtKel,
              [](double v) { return RoundTrip(v - 32) * 5 / 9 + 273.15; })
        .failure();
}

// Rewrites its own field from the Celsius text it has just written, then works out Fahrenheit
// from that rewritten Kelvin text.
std::optional<RuleFailure> runTxtKelRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::TxtKel, EntryField::TxtCels, [](double v) { return RoundTrip(v - 273.15); })
        .step(EntryField::TxtCels, EntryField::TxtKel, [](double v) { return RoundTrip(v + 273.15); })
        .step(EntryField::TxtKel, EntryField::TxtFahr,
              [](double v) { return RoundTrip(v - 273.15) * 9 / 5 + 32; })
        .failure();
}

}  // namespace zolvani::detail
