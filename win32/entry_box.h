#pragma once

#include "entry_field.h"
#include "key_press.h"

#include <windows.h>

#include <functional>
#include <string>

namespace zolvani::win32 {

// An entry box: a single-line EDIT control with no length limit that hands each character
// message to `keyPressed` before the control applies it. Enter and Escape stay in the box, so the
// dialog keys never turn them into a click on a button.
class FailureBalloon;

class EntryBox {
public:
    using KeyPressed = std::function<void(EntryField, KeyCode)>;

    EntryBox(HWND parent, EntryField field, bool alignsRight, int controlId, HINSTANCE instance,
             FailureBalloon& failureBalloon, KeyPressed keyPressed);
    EntryBox(const EntryBox&) = delete;
    EntryBox& operator=(const EntryBox&) = delete;
    ~EntryBox();

    HWND handle() const { return edit_; }

    // Beeps and shows `message` in the balloon at the box; the next key in the box takes it away.
    void showFailure(const std::wstring& message) const;

private:
    static LRESULT CALLBACK subclassProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR subclassId, DWORD_PTR entryBox);
    LRESULT characterTyped(WPARAM character, LPARAM lParam);

    HWND edit_;
    EntryField field_;
    FailureBalloon& failureBalloon_;
    KeyPressed keyPressed_;
};

}  // namespace zolvani::win32
