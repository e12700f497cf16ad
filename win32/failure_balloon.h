#pragma once

#include <windows.h>

#include <string>

namespace zolvani::win32 {

// The balloon that tells the user why Enter in a box converted nothing: a tracking tooltip in
// balloon style, pointing at the bottom of the box. One serves the whole window. (The edit
// control's own EM_SHOWBALLOONTIP would do on Windows, but Wine's edit control does not
// implement it, and this looks the same on both.)
class FailureBalloon {
public:
    FailureBalloon(HWND owner, HINSTANCE instance);
    FailureBalloon(const FailureBalloon&) = delete;
    FailureBalloon& operator=(const FailureBalloon&) = delete;
    ~FailureBalloon();

    void show(HWND box, const std::wstring& message);
    void hide();

private:
    HWND owner_;
    HWND tip_;
    std::wstring message_;
};

}  // namespace zolvani::win32
