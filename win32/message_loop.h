#pragma once

#include <windows.h>

namespace zolvani::win32 {

// Hands one message to the window's controls: the dialog keys (Tab, Shift+Tab) move the focus
// between the window's tab stops, everything else goes to its control.
void dispatchMessage(HWND window, const MSG& message);

// Runs until the window ends the program; gives the exit status it asked for.
int runMessageLoop(HWND window);

}  // namespace zolvani::win32
