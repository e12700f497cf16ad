#pragma once

#include "field_store.h"

namespace zolvani::web {

// The fields over the page's eleven boxes, reached through the page's shell (web/shell.js):
// reads give a box's live text, replacements set it; setting a box's text raises no key event.
class BoxFieldStore final : public FieldStore {
public:
    std::string read(EntryField field) const override;
    void replace(EntryField field, const std::string& text) override;
};

}  // namespace zolvani::web
