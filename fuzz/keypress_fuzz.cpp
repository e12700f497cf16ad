// A sequence of key presses into HandleKeyPress over the in-memory fields, each press perhaps
// after typing a new text into its field. After every press: a key other than Enter read and
// wrote nothing; Enter ran the field's steps in order up to the failing one, if any; every text
// written is a FormatNumber text; the failing step's target and every later target kept their
// text; no field outside the rule's targets changed, and no field of another group.
//
// Input: a byte choosing the separator, then per press a byte giving the field (modulo 11) and,
// in its higher part, whether a text is typed first (a length byte, then its bytes), whether
// that text is raw bytes or built from number-like pieces, and whether the key is Enter or the
// code in the next two bytes.
#include "field_store.h"
#include "fuzz_check.h"
#include "key_press.h"
#include "memory_field_store.h"
#include "number_text.h"
#include "separators.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zolvani::EntryField;
using F = zolvani::EntryField;

struct Step {
    EntryField source;
    EntryField target;
};

// The steps of each field's rule, in the order the rule runs them.
std::span<const Step> stepsOf(EntryField field) {
    static constexpr Step cels[] = {{F::TxtCels, F::TxtFahr}, {F::TxtCels, F::TxtKel}};
    static constexpr Step fahr[] = {{F::TxtFahr, F::TxtCels}, {F::TxtFahr, F::TxtKel}};
    static constexpr Step kel[] = {{F::TxtKel, F::TxtCels}, {F::TxtCels, F::TxtKel}, {F::TxtKel, F::TxtFahr}};
    static constexpr Step meters[] = {{F::txtMeters, F::txtCentim}, {F::txtMeters, F::txtMillim}};
    static constexpr Step centim[] = {{F::txtCentim, F::txtMeters}, {F::txtCentim, F::txtMillim}};
    static constexpr Step millim[] = {{F::txtMillim, F::txtMeters}, {F::txtMillim, F::txtCentim}};
    static constexpr Step kilogr[] = {{F::txtkilogr, F::txtgram}, {F::txtkilogr, F::txtpounds}};
    static constexpr Step gram[] = {{F::txtgram, F::txtkilogr}, {F::txtgram, F::txtpounds}};
    static constexpr Step pounds[] = {{F::txtpounds, F::txtkilogr}, {F::txtpounds, F::txtgram}};
    static constexpr Step liter[] = {{F::txtliter, F::txtmillit}};
    static constexpr Step millit[] = {{F::txtmillit, F::txtliter}};
    switch (field) {
    case F::TxtCels: return cels;
    case F::TxtFahr: return fahr;
    case F::TxtKel: return kel;
    case F::txtMeters: return meters;
    case F::txtCentim: return centim;
    case F::txtMillim: return millim;
    case F::txtkilogr: return kilogr;
    case F::txtgram: return gram;
    case F::txtpounds: return pounds;
    case F::txtliter: return liter;
    case F::txtmillit: return millit;
    }
    return {};
}

struct Write {
    EntryField field;
    std::string text;
};

// The fields in memory, with a note of what a key press reads and writes; typing goes straight
// to the texts, unnoted.
class RecordingStore final : public zolvani::FieldStore {
public:
    std::string read(EntryField field) const override {
        ++reads;
        return texts.read(field);
    }
    void replace(EntryField field, const std::string& text) override {
        writes.push_back({field, text});
        texts.replace(field, text);
    }

    std::array<std::string, zolvani::EntryFieldCount> snapshot() const {
        std::array<std::string, zolvani::EntryFieldCount> all;
        for (const EntryField field : zolvani::AllEntryFields) {
            all[zolvani::indexOf(field)] = texts.read(field);
        }
        return all;
    }

    zolvani::MemoryFieldStore texts;
    mutable std::size_t reads = 0;
    std::vector<Write> writes;
};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return bytes_.empty(); }

    std::uint8_t byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }

    std::string_view take(std::size_t size) {
        const std::string_view taken = bytes_.substr(0, size);
        bytes_.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view bytes_;
};

// Pieces that make number-like texts likely: digits, the three separators, signs, exponent
// marks, blanks and a large exponent.
constexpr std::array<std::string_view, 20> NumberPieces = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",", "\xD9\xAB", "-", "+", "E", "e", " ", "\t", "E+30",
};

std::string typedText(Input& input, bool fromPieces) {
    const std::string_view raw = input.take(input.byte() % 48);
    if (!fromPieces) {
        return std::string(raw);
    }
    std::string text;
    for (const char c : raw) {
        text += NumberPieces[static_cast<std::uint8_t>(c) % NumberPieces.size()];
    }
    return text;
}

void checkIsFormatNumberText(const std::string& text, std::string_view separator) {
    const zolvani::ParseResult read = zolvani::ParseNumber(text, separator);
    require(read.ok(), "a written text is a number", text);
    require(zolvani::FormatNumber(read.value(), separator) == text, "a written text is a FormatNumber text", text);
}

void checkOtherKey(const RecordingStore& store, const zolvani::KeyPressOutcome& outcome,
                   const std::array<std::string, zolvani::EntryFieldCount>& before) {
    require(!outcome.ruleRan && !outcome.failed(), "a key other than Enter runs no rule");
    require(store.reads == 0 && store.writes.empty(), "a key other than Enter reads and writes nothing");
    require(store.snapshot() == before, "a key other than Enter changes no text");
}

void checkEnter(const RecordingStore& store, EntryField field, const zolvani::KeyPressOutcome& outcome,
                const std::array<std::string, zolvani::EntryFieldCount>& before, std::string_view separator) {
    require(outcome.ruleRan, "Enter runs the field's rule");
    const std::span<const Step> steps = stepsOf(field);
    std::size_t completed = steps.size();
    if (outcome.failure) {
        const zolvani::RuleFailure& failure = *outcome.failure;
        const auto failed = std::find_if(steps.begin(), steps.end(), [&](const Step& s) {
            return s.source == failure.source && s.target == failure.target;
        });
        require(failed != steps.end(), "the failure names a step of the rule");
        completed = static_cast<std::size_t>(failed - steps.begin());
        // The step failed either on its source text or on a result out of range.
        const zolvani::ParseResult source = zolvani::ParseNumber(store.texts.read(failure.source), separator);
        require(source.ok() ? failure.error == zolvani::NumberError::OutOfRange : failure.error == source.error(),
                "the failure gives the right reason", store.texts.read(failure.source));
    }
    require(store.writes.size() == completed, "each step before the failing one wrote once, and no other");
    for (std::size_t i = 0; i < completed; ++i) {
        require(store.writes[i].field == steps[i].target, "the steps write their targets in order");
        checkIsFormatNumberText(store.writes[i].text, separator);
    }
    const auto after = store.snapshot();
    for (std::size_t i = completed; i < steps.size(); ++i) {
        const std::size_t target = zolvani::indexOf(steps[i].target);
        require(after[target] == before[target], "the failing step's target and later ones keep their text");
    }
    for (const EntryField other : zolvani::AllEntryFields) {
        const bool written = std::any_of(store.writes.begin(), store.writes.end(),
                                         [&](const Write& w) { return w.field == other; });
        const std::size_t at = zolvani::indexOf(other);
        require(written || after[at] == before[at], "a field no step wrote keeps its text");
        require(zolvani::groupOf(other) == zolvani::groupOf(field) || after[at] == before[at],
                "the other groups keep their texts");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::string_view separator = DecimalSeparators[input.byte() % DecimalSeparators.size()];
    RecordingStore store;
    while (!input.empty()) {
        const std::uint8_t choice = input.byte();
        const EntryField field = zolvani::AllEntryFields[choice % zolvani::EntryFieldCount];
        const unsigned flags = choice / zolvani::EntryFieldCount;
        if ((flags & 1U) != 0) {
            store.texts.replace(field, typedText(input, (flags & 2U) != 0));
        }
        zolvani::KeyCode key = zolvani::EnterKey;
        if ((flags & 4U) != 0) {
            const auto low = input.byte();
            key = static_cast<zolvani::KeyCode>(static_cast<std::uint16_t>(low | (input.byte() << 8)));
        }
        const auto before = store.snapshot();
        store.reads = 0;
        store.writes.clear();
        const zolvani::KeyPressOutcome outcome = zolvani::HandleKeyPress(store, field, key, separator);
        if (key == zolvani::EnterKey) {
            checkEnter(store, field, outcome, before, separator);
        } else {
            checkOtherKey(store, outcome, before);
        }
    }
    return 0;
}
