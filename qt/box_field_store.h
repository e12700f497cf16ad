#pragma once

#include "entry_field.h"
#include "field_store.h"

#include <array>
#include <string>

namespace zolvani {

class EntryBox;

// The entry fields as the window's boxes: reads give a box's text as the user sees it, and a
// replacement shows at once. Setting a box's text is no key press, so it starts no conversion.
class BoxFieldStore final : public FieldStore {
public:
    explicit BoxFieldStore(const std::array<EntryBox*, EntryFieldCount>& boxes);

    std::string read(EntryField field) const override;
    void replace(EntryField field, const std::string& text) override;

private:
    const std::array<EntryBox*, EntryFieldCount>& boxes_;
};

}  // namespace zolvani
