#pragma once

#include <windows.h>

namespace zolvani::win32 {

// Gives a control with WS_BORDER a flat one-pixel border in its own text colour, which it asks its
// parent for with WM_CTLCOLORSTATIC, instead of the system's window-frame colour.
void drawFlatBorderInTextColour(HWND control);

// Draws a flat one-pixel line just inside `outline`, in the device context's text colour.
void frameInTextColour(HDC dc, const RECT& outline);

}  // namespace zolvani::win32
