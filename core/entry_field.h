/*
 * Numbers the entry fields from 0 in focus order, so that a field doubles as an array index
 * through indexOf. The list, the count and the name switch here, like the switch behind groupOf,
 * each repeat the set of fields and have to change together.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zolvani {

// The eleven entry boxes, named as the window declares them, in focus order.
enum class EntryField {
    TxtCels,
    TxtFahr,
    TxtKel,
    txtMeters,
    txtCentim,
    txtMillim,
    txtkilogr,
    txtgram,
    txtpounds,
    txtliter,
    txtmillit,
};

enum class Group { Temperature, Length, Mass, Volume };

// Sizes arrays that are indexed with indexOf, so it must equal the number of enumerators.
inline constexpr std::size_t EntryFieldCount = 11;

inline constexpr std::array<EntryField, EntryFieldCount> AllEntryFields = {
    EntryField::TxtCels,   EntryField::TxtFahr,   EntryField::TxtKel,    EntryField::txtMeters,
    EntryField::txtCentim, EntryField::txtMillim, EntryField::txtkilogr, EntryField::txtgram,
    EntryField::txtpounds, EntryField::txtliter,  EntryField::txtmillit,
};

// Relies on the enumerators having no explicit values: TxtCels gives 0 and txtmillit gives 10, the
// last valid index.
constexpr std::size_t indexOf(EntryField field) { return static_cast<std::size_t>(field); }

// The field's name exactly as the window declares its box ("TxtCels", "txtMeters", ...).
constexpr std::string_view fieldName(EntryField field) {
    switch (field) {
    case EntryField::TxtCels: return "TxtCels";
    case EntryField::TxtFahr: return "TxtFahr";
    case EntryField::TxtKel: return "TxtKel";
    case EntryField::txtMeters: return "txtMeters";
    case EntryField::txtCentim: return "txtCentim";
    case EntryField::txtMillim: return "txtMillim";
    case EntryField::txtkilogr: return "txtkilogr";
    case EntryField::txtgram: return "txtgram";
    case EntryField::txtpounds: return "txtpounds";
    case EntryField::txtliter: return "txtliter";
    case EntryField::txtmillit: return "txtmillit";
    }
    // Only a value that is no enumerator gets here, and its name is empty.
    return {};
}

Group groupOf(EntryField field);

}  // namespace zolvani
