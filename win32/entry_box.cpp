#include "entry_box.h"

#include "character_code.h"
#include "failure_balloon.h"

#include <commctrl.h>

namespace zolvani::win32 {

namespace {

constexpr UINT_PTR SubclassId = 1;

bool isEnterOrEscape(const MSG* message) {
    return message != nullptr && message->message == WM_KEYDOWN &&
           (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE);
}

}  // namespace

EntryBox::EntryBox(HWND parent, EntryField field, bool alignsRight, int controlId, HINSTANCE instance,
                   FailureBalloon& failureBalloon, KeyPressed keyPressed)
    : edit_(CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL |
                                (alignsRight ? ES_RIGHT : ES_LEFT),
                            0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance,
                            nullptr)),
      field_(field),
      failureBalloon_(failureBalloon),
      keyPressed_(std::move(keyPressed)) {
    // Zero lifts the limit to the most the control holds: a pasted number is never cut short and
    // converted as a different one.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(edit_, subclassProcedure, SubclassId, reinterpret_cast<DWORD_PTR>(this));
}

EntryBox::~EntryBox() {
    if (IsWindow(edit_)) {
        RemoveWindowSubclass(edit_, subclassProcedure, SubclassId);
    }
}

void EntryBox::showFailure(const std::wstring& message) const {
    MessageBeep(MB_OK);
    failureBalloon_.show(edit_, message);
}

LRESULT EntryBox::characterTyped(WPARAM character, LPARAM lParam) {
    const char16_t unit = static_cast<char16_t>(character);
    if (const std::optional<KeyCode> code = form::characterCode(false, std::u16string_view(&unit, 1))) {
        keyPressed_(field_, *code);
    }
    // A single-line EDIT has no use for Enter or Escape and would only sound its error beep, which
    // must not follow a conversion that went well.
    if (character == VK_RETURN || character == VK_ESCAPE) {
        return 0;
    }
    return DefSubclassProc(edit_, WM_CHAR, character, lParam);
}

LRESULT CALLBACK EntryBox::subclassProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR entryBox) {
    auto* self = reinterpret_cast<EntryBox*>(entryBox);
    switch (message) {
    case WM_GETDLGCODE:
        // Asked by IsDialogMessage with the key in lParam: Enter and Escape belong to the box.
        // Tab and Shift+Tab still move the focus.
        if (isEnterOrEscape(reinterpret_cast<const MSG*>(lParam))) {
            return DefSubclassProc(edit, message, wParam, lParam) | DLGC_WANTMESSAGE;
        }
        break;
    case WM_KEYDOWN:
        // Whatever the user types next makes an earlier failure message stale.
        self->failureBalloon_.hide();
        break;
    case WM_CHAR: return self->characterTyped(wParam, lParam);
    default: break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace zolvani::win32
