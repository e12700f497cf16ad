#pragma once

namespace zolvani {

// Screen readers tell the user what a control is by its accessible role. Qt gives a plain
// top-level widget the role of a client area and a plain frame that of a border; installed
// once, before the window is built, these roles make Form1 a window named by its title and
// each captioned frame a group named by its caption, and the window's announcer a notification
// (announcer.h). Calling it again changes nothing.
void installAccessibleRoles();

}  // namespace zolvani
