// Looks at the running zolva101 from outside, as another program on the same desktop would:
//   window_probe boxes   prints each entry box as "label<TAB>text", in tab order, where the label
//                        is the static text just ahead of the box, from which screen readers name it;
//   window_probe close   asks the window to close, as its close button does.
// Exit status 0 on success, 1 when the window is not found.
#include "probe_output.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr const wchar_t* Title = L"Zolvani Version 1.01";

// WM_GETTEXT itself: GetWindowText would give another process's edit box's creation text.
std::wstring textOf(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK collectEdit(HWND child, LPARAM edits) {
    if (CompareStringOrdinal(classOf(child).c_str(), -1, L"Edit", -1, TRUE) == CSTR_EQUAL) {
        reinterpret_cast<std::vector<HWND>*>(edits)->push_back(child);
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const HWND window = FindWindowW(nullptr, Title);
    if (window == nullptr) {
        return 1;
    }
    const std::wstring command = argc > 1 ? argv[1] : L"boxes";
    if (command == L"close") {
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    std::vector<HWND> edits;
    EnumChildWindows(window, collectEdit, reinterpret_cast<LPARAM>(&edits));
    for (HWND edit : edits) {
        const HWND before = GetWindow(edit, GW_HWNDPREV);
        const std::wstring label = before != nullptr && classOf(before) == L"Static" ? textOf(before) : L"";
        write(label + L"\t" + textOf(edit) + L"\n");
    }
    return 0;
}
