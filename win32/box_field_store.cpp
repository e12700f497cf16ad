/*
 * Turns window text into UTF-8 fields and back; the array of handles is held by reference, so it
 * must outlive the store.
 */
#include "box_field_store.h"

#include "text_encoding.h"
#include "window_text.h"

namespace zolvani::win32 {

BoxFieldStore::BoxFieldStore(const std::array<HWND, EntryFieldCount>& boxes) : boxes_(boxes) {}

std::string BoxFieldStore::read(EntryField field) const { return utf8FromUtf16(windowText(boxes_[indexOf(field)])); }

void BoxFieldStore::replace(EntryField field, const std::string& text) {
    SetWindowTextW(boxes_[indexOf(field)], utf16FromUtf8(text).c_str());
}

}  // namespace zolvani::win32
