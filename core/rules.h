/*
 * Declares one rule per entry field, all with the same signature so that a single function pointer
 * type can hold any of them. A rule works directly on the store and returns an empty optional when
 * it ran to its end.
 */
#pragma once

#include "entry_field.h"
#include "key_press.h"

#include <optional>
#include <string_view>

namespace zolvani::detail {

// The conversion rule run by Enter in each field; each returns where it stopped, if it did.
std::optional<RuleFailure> runTxtCelsRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtFahrRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtKelRule(FieldStore& store, std::string_view decimalSeparator);
// The length and mass rules write two fields each, so a failure in the second step leaves the
// first target already changed.
std::optional<RuleFailure> runTxtMetersRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtCentimRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtMillimRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtKilogrRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtGramRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtPoundsRule(FieldStore& store, std::string_view decimalSeparator);
// The volume rules have one step each, so a failure here means that nothing was written.
std::optional<RuleFailure> runTxtLiterRule(FieldStore& store, std::string_view decimalSeparator);
std::optional<RuleFailure> runTxtMillitRule(FieldStore& store, std::string_view decimalSeparator);

}  // namespace zolvani::detail
