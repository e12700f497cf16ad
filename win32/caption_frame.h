#pragma once

#include <windows.h>

namespace zolvani::win32 {

// A frame: a container window that fills its background, draws an etched border and paints its
// caption (its window text) along the top edge in its font (WM_SETFONT). Like a group box it asks
// its parent for its colours with WM_CTLCOLORSTATIC, and it hands its children's colour requests
// on to its parent, so one place colours every control. It takes no focus, and dialog keys
// (IsDialogMessage) walk into its children.
class CaptionFrame {
public:
    // Etched: the system's three-dimensional edge. TextColour: a flat line in the frame's text
    // colour.
    enum class Edges { Etched, TextColour };

    static void registerClass(HINSTANCE instance);
    static HWND create(HWND parent, const wchar_t* caption, int controlId, HINSTANCE instance);
    // Frames start with etched edges.
    static void setEdges(HWND frame, Edges edges);

private:
    static LRESULT CALLBACK windowProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
    static void paint(HWND frame);
};

}  // namespace zolvani::win32
