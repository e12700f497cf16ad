#pragma once

#include <QIcon>

namespace zolvani {

// The program's icon in both its colour sizes, for the window and wherever the desktop shows the
// program. Needs the application object to exist.
QIcon windowIcon();

}  // namespace zolvani
