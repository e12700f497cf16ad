/*
 * Subclasses a control so that its non-client painting is replaced by a one-pixel frame, and
 * offers the same frame drawing to other painters through frameInTextColour.
 */
#include "flat_border.h"

#include <commctrl.h>

namespace zolvani::win32 {

namespace {

constexpr UINT_PTR SubclassId = 1;

void paintBorder(HWND control) {
    HDC dc = GetWindowDC(control);
    // Sent only for the text colour the parent sets in dc; the brush it returns is not used.
    SendMessageW(GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    RECT outline;
    GetWindowRect(control, &outline);
    // A window's device context starts at its own corner, so the screen coordinates are shifted to
    // begin at 0, 0.
    OffsetRect(&outline, -outline.left, -outline.top);
    frameInTextColour(dc, outline);
    ReleaseDC(control, dc);
}

LRESULT CALLBACK subclassProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
    case WM_NCPAINT: paintBorder(control); return 0;
    case WM_NCDESTROY: RemoveWindowSubclass(control, subclassProcedure, SubclassId); break;
    default: break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void drawFlatBorderInTextColour(HWND control) { SetWindowSubclass(control, subclassProcedure, SubclassId, 0); }

void frameInTextColour(HDC dc, const RECT& outline) {
    HBRUSH line = CreateSolidBrush(GetTextColor(dc));
    FrameRect(dc, &outline, line);
    DeleteObject(line);
}

}  // namespace zolvani::win32
