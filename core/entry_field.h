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

inline constexpr std::size_t EntryFieldCount = 11;

inline constexpr std::array<EntryField, EntryFieldCount> AllEntryFields = {
    EntryField::TxtCels,   EntryField::TxtFahr,   EntryField::TxtKel,    EntryField::txtMeters,
    EntryField::txtCentim, EntryField::txtMillim, EntryField::txtkilogr, EntryField::txtgram,
    EntryField::txtpounds, EntryField::txtliter,  EntryField::txtmillit,
};

constexpr std::size_t indexOf(EntryField field) { return static_cast<std::size_t>(field); }

// The field's name exactly as the window declares its box ("TxtCels", "txtMeters", ...).
std::string_view fieldName(EntryField field);

Group groupOf(EntryField field);

}  // namespace zolvani
