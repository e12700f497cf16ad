/*
 * Turns a key press into at most one rule run: ruleOf picks the function for the field, and that
 * function reads and writes the store itself. The outcome wraps what the rule returned, so ruleRan
 * is true even when the rule stopped at a failing step.
 */
#include "key_press.h"

#include "rules.h"

namespace zolvani {
namespace {

using Rule = std::optional<RuleFailure> (*)(FieldStore&, std::string_view);

Rule ruleOf(EntryField field) {
    switch (field) {
    case EntryField::TxtCels: return detail::runTxtCelsRule;
    case EntryField::TxtFahr: return detail::runTxtFahrRule;
    case EntryField::TxtKel: return detail::runTxtKelRule;
    case EntryField::txtMeters: return detail::runTxtMetersRule;
    case EntryField::txtCentim: return detail::runTxtCentimRule;
    case EntryField::txtMillim: return detail::runTxtMillimRule;
    case EntryField::txtkilogr: return detail::runTxtKilogrRule;
    case EntryField::txtgram: return detail::runTxtGramRule;
    case EntryField::txtpounds: return detail::runTxtPoundsRule;
    case EntryField::txtliter: return detail::runTxtLiterRule;
    case EntryField::txtmillit: return detail::runTxtMillitRule;
    }
    return nullptr;
}

}  // namespace

KeyPressOutcome HandleKeyPress(FieldStore& store, EntryField field, KeyCode keyCode,
                               std::string_view decimalSeparator) {
    if (keyCode != EnterKey) {
        return {};
    }
    const Rule rule = ruleOf(field);
    // Only a value that is no enumerator has no rule; its outcome looks the same as that of a key
    // other than Enter.
    if (rule == nullptr) {
        return {};
    }
    return KeyPressOutcome{true, rule(store, decimalSeparator)};
}

}  // namespace zolvani
