#include "entry_field.h"

namespace zolvani {

std::string_view fieldName(EntryField field) {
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
    return {};
}

Group groupOf(EntryField field) {
    switch (field) {
    case EntryField::TxtCels:
    case EntryField::TxtFahr:
    case EntryField::TxtKel: return Group::Temperature;
    case EntryField::txtMeters:
    case EntryField::txtCentim:
    case EntryField::txtMillim: return Group::Length;
    case EntryField::txtkilogr:
    case EntryField::txtgram:
    case EntryField::txtpounds: return Group::Mass;
    case EntryField::txtliter:
    case EntryField::txtmillit: return Group::Volume;
    }
    return Group::Temperature;
}

}  // namespace zolvani
