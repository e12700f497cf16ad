/*
 * Drives one tooltip control by hand: the constructor registers a single tool for the owner
 * window, show gives it a new text and place and switches it on, and hide switches it off. Nothing
 * appears by hovering, because the tool is a tracking one.
 */
#include "failure_balloon.h"

#include <commctrl.h>

namespace zolvani::win32 {

namespace {

constexpr UINT_PTR ToolId = 1;
// The control finds its tool by hwnd and uId together, so these must be the same in each message.
TTTOOLINFOW toolFor(HWND owner, wchar_t* text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.uId = ToolId;
    tool.lpszText = text;
    return tool;
}

}  // namespace

FailureBalloon::FailureBalloon(HWND owner, HINSTANCE instance)
    : owner_(owner),
      tip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance,
                           nullptr)) {
    TTTOOLINFOW tool = toolFor(owner_, message_.data());
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

FailureBalloon::~FailureBalloon() {
    if (IsWindow(tip_)) {
        DestroyWindow(tip_);
    }
}

void FailureBalloon::show(HWND box, const std::wstring& message) {
    // Kept in the member so that the pointer in tool stays valid after this call returns.
    message_ = message;
    TTTOOLINFOW tool = toolFor(owner_, message_.data());
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT boxArea;
    GetWindowRect(box, &boxArea);
    // A long message wraps at two thirds of the window's width.
    RECT window;
    GetClientRect(owner_, &window);
    // A client area 600 pixels wide gives 400.
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, window.right * 2 / 3);
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM((boxArea.left + boxArea.right) / 2, boxArea.bottom));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void FailureBalloon::hide() {
    TTTOOLINFOW tool = toolFor(owner_, nullptr);
    SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace zolvani::win32
