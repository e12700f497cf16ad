#pragma once

#include "entry_field.h"
#include "field_store.h"

#include <windows.h>

#include <array>
#include <string>

namespace zolvani::win32 {

// The entry fields as the window's EDIT boxes: a read gives a box's text as the user sees it, in
// UTF-8, and a replacement (WM_SETTEXT) shows at once. Setting a box's text is no character
// message, so it starts no conversion.
class BoxFieldStore final : public FieldStore {
public:
    explicit BoxFieldStore(const std::array<HWND, EntryFieldCount>& boxes);

    std::string read(EntryField field) const override;
    void replace(EntryField field, const std::string& text) override;

private:
    const std::array<HWND, EntryFieldCount>& boxes_;
};

}  // namespace zolvani::win32
