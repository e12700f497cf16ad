/*
 * Pumps the thread's messages until WM_QUIT, giving the dialog keys first refusal before ordinary
 * translation and dispatch.
 */
#include "message_loop.h"

namespace zolvani::win32 {

void dispatchMessage(HWND window, const MSG& message) {
    // IsDialogMessageW takes a non-const pointer, hence the copy.
    MSG copy = message;
    if (!IsDialogMessageW(window, &copy)) {
        TranslateMessage(&copy);
        DispatchMessageW(&copy);
    }
}

int runMessageLoop(HWND window) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatchMessage(window, message);
    }
    // The wParam of WM_QUIT carries the status given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

}  // namespace zolvani::win32
