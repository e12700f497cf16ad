/*
 * Sorts the entry fields into four quantity groups with a switch over the eleven enumerators. A
 * value outside them falls to Temperature, so the result never shows that a field was bad.
 */
#include "entry_field.h"

namespace zolvani {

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
