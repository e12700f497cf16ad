/*
 * Turns one key press into what a screen reader is told: the store notes each field as it is
 * replaced, and the announcement reads those fields back through the same store.
 */
#include "announcement.h"

#include "failure_tip.h"
#include "form1_description.h"

namespace zolvani::form {

void WriteRecordingStore::replace(EntryField field, const std::string& text) {
    // The mark follows the inner write, so a write that throws leaves the field unmarked. Marks
    // are never cleared, so a store reused for a second press would announce the first one's
    // fields too.
    inner_.replace(field, text);
    written_.set(indexOf(field));
}

namespace {

// The unit as the field's label names it ("Celsius").
std::string_view unitName(EntryField field) {
    for (const ControlDescription& control : Form1Description().controls) {
        if (control.unitOf == field) {
            return control.caption;
        }
    }
    // Reached when no label names the field's unit.
    return fieldName(field);
}

}  // namespace

Announcement announcementOf(const KeyPressOutcome& outcome, const WriteRecordingStore& store,
                            std::string_view decimalSeparator) {
    if (outcome.failed()) {
        return {Announcement::Kind::Failure, failureTip(outcome.failure->error, decimalSeparator)};
    }
    std::string text;
    for (const EntryField field : AllEntryFields) {
        if (store.wrote(field)) {
            if (!text.empty()) {
                text += ", ";
            }
            text += store.read(field);
            text += ' ';
            text += unitName(field);
        }
    }
    if (text.empty()) {
        return {};
    }
    return {Announcement::Kind::Result, std::move(text)};
}

}  // namespace zolvani::form
