#pragma once

#include "field_store.h"
#include "key_press.h"

#include <bitset>
#include <string>
#include <string_view>

namespace zolvani::form {

// A store that passes every read and replacement on to another, and remembers which fields were
// replaced, so that a shell can tell a screen reader what an Enter wrote.
class WriteRecordingStore final : public FieldStore {
public:
    explicit WriteRecordingStore(FieldStore& inner) : inner_(inner) {}

    std::string read(EntryField field) const override { return inner_.read(field); }
    void replace(EntryField field, const std::string& text) override;

    bool wrote(EntryField field) const { return written_.test(indexOf(field)); }

private:
    FieldStore& inner_;
    std::bitset<EntryFieldCount> written_;
};

// What a screen reader is to be told after a key press in an entry box.
struct Announcement {
    enum class Kind {
        None,     // a key other than Enter, or an Enter that wrote nothing: nothing is said
        Result,   // polite: said once the screen reader has finished what it is saying
        Failure,  // an alert: the failure tip's text
    };
    Kind kind = Kind::None;
    std::string text;  // UTF-8
};

// The announcement of one key press, from its outcome and the fields that `store` saw replaced.
// A result names every field written, as its box now shows it and followed by the unit that its
// label names, in the order of the boxes, separated by ", ": "212 Fahrenheit, 373.15 Kelvin".
// A failure gives the failure tip written with `decimalSeparator`, whatever was written before
// the failing step, so that the one thing said is why the conversion stopped.
Announcement announcementOf(const KeyPressOutcome& outcome, const WriteRecordingStore& store,
                            std::string_view decimalSeparator);

}  // namespace zolvani::form
