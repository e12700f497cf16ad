/*
 * Keeps one string per field, indexed by indexOf without a bounds check; read returns a copy.
 */
#include "memory_field_store.h"

namespace zolvani {

std::string MemoryFieldStore::read(EntryField field) const { return texts_[indexOf(field)]; }

void MemoryFieldStore::replace(EntryField field, const std::string& text) { texts_[indexOf(field)] = text; }

}  // namespace zolvani
