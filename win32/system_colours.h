#pragma once

#include "form1_description.h"

#include <windows.h>

namespace zolvani::win32 {

// Whether the user has turned on a contrast theme (SPI_GETHIGHCONTRAST): the one place that asks.
bool contrastThemeOn();

// A colour of the description on the screen: a plain colour as it is, a system colour as the
// system's colour scheme has it now.
COLORREF screenColour(form::Colour colour);

}  // namespace zolvani::win32
