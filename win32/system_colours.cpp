/*
 * Answers whether a contrast theme is on and turns the description's colours into values that can
 * be painted.
 */
#include "system_colours.h"

#include "colour_scheme.h"

namespace zolvani::win32 {

// screenColour subtracts the flag to get the Windows index back, so each constant must equal the
// flag plus that index.
static_assert(form::WindowSystemColour == form::SystemColour + COLOR_WINDOW);
static_assert(form::WindowTextSystemColour == form::SystemColour + COLOR_WINDOWTEXT);
static_assert(form::ButtonFaceSystemColour == form::SystemColour + COLOR_BTNFACE);
static_assert(form::ButtonTextSystemColour == form::SystemColour + COLOR_BTNTEXT);

bool contrastThemeOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    // A failed query counts as no contrast theme.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

COLORREF screenColour(form::Colour colour) {
    return (colour & form::SystemColour) != 0 ? GetSysColor(static_cast<int>(colour - form::SystemColour)) : colour;
}

}  // namespace zolvani::win32
