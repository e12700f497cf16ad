#pragma once

#include "field_store.h"

#include <array>
#include <string>

namespace zolvani {

// Eleven texts in memory, all empty at the start: the fields without a window.
class MemoryFieldStore final : public FieldStore {
public:
    std::string read(EntryField field) const override;
    void replace(EntryField field, const std::string& text) override;

private:
    std::array<std::string, EntryFieldCount> texts_;
};

}  // namespace zolvani
