/*
 * Reads and writes the boxes through a reference to the caller's array, which must outlive the
 * store; indexOf(field) picks the box.
 */
#include "box_field_store.h"

#include "entry_box.h"

namespace zolvani {

BoxFieldStore::BoxFieldStore(const std::array<EntryBox*, EntryFieldCount>& boxes) : boxes_(boxes) {}

std::string BoxFieldStore::read(EntryField field) const {
    return boxes_[indexOf(field)]->text().toStdString();
}

void BoxFieldStore::replace(EntryField field, const std::string& text) {
    boxes_[indexOf(field)]->setText(QString::fromStdString(text));
}

}  // namespace zolvani
