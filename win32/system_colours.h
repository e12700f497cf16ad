#pragma once

#include "colour_scheme.h"
#include "form1_description.h"

#include <windows.h>

namespace zolvani::win32 {

// Whether the user has turned on a contrast theme (SPI_GETHIGHCONTRAST): the one place that asks.
bool contrastThemeOn();

// The system colours that a contrast theme sets in pairs. Boxes and the window alike take the
// window pair, the colours of Windows' own edit controls and windows; the button its button pair.
inline constexpr form::PlatformPairs SystemPairs{{form::WindowSystemColour, form::WindowTextSystemColour},
                                                 {form::WindowSystemColour, form::WindowTextSystemColour},
                                                 {form::ButtonFaceSystemColour, form::ButtonTextSystemColour}};

// A colour of the description on the screen: a plain colour as it is, a system colour as the
// system's colour scheme has it now.
COLORREF screenColour(form::Colour colour);

}  // namespace zolvani::win32
