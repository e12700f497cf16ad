#include "form1.h"
#include "message_loop.h"

#include <windows.h>

// The command line is not read: the program takes no arguments.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    zolvani::win32::Form1 form(instance);
    form.show(showCommand);
    return zolvani::win32::runMessageLoop(form.handle());
}
