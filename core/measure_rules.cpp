// Length, mass and volume: one constant per step, the field's value always the left operand.
// The millimetre rule alone writes without RoundTrip, and the mass constants are not derived
// from one another (one pound gives 0.45359237 kg but 453.592 g).
#include "rule_steps.h"
#include "rules.h"

namespace zolvani::detail {

// 1.5 writes 1500. With a single step, a failure leaves both fields as they were.
std::optional<RuleFailure> runTxtLiterRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtliter, EntryField::txtmillit, [](double v) { return RoundTrip(v * 1000); })
        .failure();
}

// Divides by 1000, which a double holds exactly; 0.001 has no exact binary form and would bring in
// a second rounding error.
std::optional<RuleFailure> runTxtMillitRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtmillit, EntryField::txtliter, [](double v) { return RoundTrip(v / 1000); })
        .failure();
}

// Both steps read txtMeters, which neither writes, so the second result does not build on the
// rounded first one. 1.5 gives 150 and 1500. With 1E306 the first step writes 1E+308 and the
// second overflows, so txtMillim keeps its old text.
std::optional<RuleFailure> runTxtMetersRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtMeters, EntryField::txtCentim, [](double v) { return RoundTrip(v * 100); })
        .step(EntryField::txtMeters, EntryField::txtMillim, [](double v) { return RoundTrip(v * 1000); })
        .failure();
}

// 250 gives 2.5 and then 2500; txtMeters is already written if the second step fails.
std::optional<RuleFailure> runTxtCentimRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtCentim, EntryField::txtMeters, [](double v) { return RoundTrip(v / 100); })
        .step(EntryField::txtCentim, EntryField::txtMillim, [](double v) { return RoundTrip(v * 10); })
        .failure();
}

// FormatNumber still limits the text to 15 digits here: 3 * 0.1 is 0.30000000000000004 as a double
// and shows as 0.3.
std::optional<RuleFailure> runTxtMillimRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtMillim, EntryField::txtMeters, [](double v) { return v / 1000; })
        .step(EntryField::txtMillim, EntryField::txtCentim, [](double v) { return v * 0.1; })
        .failure();
}

std::optional<RuleFailure> runTxtKilogrRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtkilogr, EntryField::txtgram, [](double v) { return RoundTrip(v * 1000); })
        .step(EntryField::txtkilogr, EntryField::txtpounds,
              [](double v) { return RoundTrip(v * 2.20462262185); })
        .failure();
}

std::optional<RuleFailure> runTxtGramRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtgram, EntryField::txtkilogr, [](double v) { return RoundTrip(v / 1000); })
        .step(EntryField::txtgram, EntryField::txtpounds,
              [](double v) { return RoundTrip(v * 0.002204622622); })
        .failure();
}

// The gram step starts from the pounds again: 2 gives 907.184, where going through the kilograms
// would give 907.18474.
std::optional<RuleFailure> runTxtPoundsRule(FieldStore& store, std::string_view decimalSeparator) {
    return RuleSteps(store, decimalSeparator)
        .step(EntryField::txtpounds, EntryField::txtkilogr, [](double v) { return RoundTrip(v * 0.45359237); })
        .step(EntryField::txtpounds, EntryField::txtgram, [](double v) { return RoundTrip(v * 453.592); })
        .failure();
}

}  // namespace zolvani::detail
