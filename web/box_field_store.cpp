/*
 * Carries reads and replacements of entry fields over to the page's script, which is told the box
 * by its field's index and exchanges text as UTF-8.
 */
#include "box_field_store.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// The box's text as UTF-8 in memory the caller frees.
EM_JS(char*, zolvani_read_box, (int field), { return allocateUTF8(zolvaniShell.readBox(field)); });

EM_JS(void, zolvani_replace_box, (int field, const char* text), {
    zolvaniShell.replaceBox(field, UTF8ToString(text));
});

namespace zolvani::web {

std::string BoxFieldStore::read(EntryField field) const {
    const std::unique_ptr<char, decltype(&std::free)> text(zolvani_read_box(static_cast<int>(indexOf(field))),
                                                           &std::free);
    // The returned string is a copy, made before `text` frees the buffer.
    return text.get();
}

void BoxFieldStore::replace(EntryField field, const std::string& text) {
    zolvani_replace_box(static_cast<int>(indexOf(field)), text.c_str());
}

}  // namespace zolvani::web
