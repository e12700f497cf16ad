#pragma once

#include "entry_field.h"

#include <string>

namespace zolvani {

// The core's access to the entry fields. Reads see the live text; a replacement puts the whole
// new text in place, and the next read of that field returns it unchanged. A replacement must
// not start another conversion.
class FieldStore {
public:
    virtual ~FieldStore() = default;
    virtual std::string read(EntryField field) const = 0;
    virtual void replace(EntryField field, const std::string& text) = 0;

protected:
    FieldStore() = default;
    FieldStore(const FieldStore&) = default;
    FieldStore& operator=(const FieldStore&) = default;
};

}  // namespace zolvani
