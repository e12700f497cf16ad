/*
 * Implements a window class that draws a frame with a caption and keeps its state in the window
 * itself, so no C++ object belongs to a frame. registerClass must run before create; after that,
 * WM_SETFONT and setEdges store the font and the edge style, and a repaint reads both back.
 * Colours come from the parent while painting, and the children's colour requests are passed up
 * the same way.
 */
#include "caption_frame.h"

#include "flat_border.h"
#include "window_text.h"

#include <string>

namespace zolvani::win32 {

namespace {

constexpr const wchar_t* ClassName = L"ZolvaniCaptionFrame";
// The frame's window memory holds its edges; its user data, its font.
constexpr int EdgesOffset = 0;

HFONT fontOf(HWND frame) { return reinterpret_cast<HFONT>(GetWindowLongPtrW(frame, GWLP_USERDATA)); }

CaptionFrame::Edges edgesOf(HWND frame) {
    return static_cast<CaptionFrame::Edges>(GetWindowLongPtrW(frame, EdgesOffset));
}

}  // namespace

void CaptionFrame::registerClass(HINSTANCE instance) {
    WNDCLASSEXW frameClass{};
    frameClass.cbSize = sizeof frameClass;
    frameClass.lpfnWndProc = windowProcedure;
    // Windows zeroes these extra bytes, and zero is Edges::Etched, so a new frame has a valid
    // style before setEdges is called.
    frameClass.cbWndExtra = sizeof(LONG_PTR);
    frameClass.hInstance = instance;
    frameClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frameClass.lpszClassName = ClassName;
    RegisterClassExW(&frameClass);
}

HWND CaptionFrame::create(HWND parent, const wchar_t* caption, int controlId, HINSTANCE instance) {
    return CreateWindowExW(WS_EX_CONTROLPARENT, ClassName, caption,
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, nullptr);
}

void CaptionFrame::setEdges(HWND frame, Edges edges) {
    SetWindowLongPtrW(frame, EdgesOffset, static_cast<LONG_PTR>(edges));
    InvalidateRect(frame, nullptr, TRUE);
}

void CaptionFrame::paint(HWND frame) {
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(frame, &paintStruct);
    // The parent's answer does two things: it gives the background brush and sets the text colour
    // in dc. It must come before the border and the caption, which may both be drawn in that
    // colour.
    const auto background = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(frame)));
    RECT client;
    GetClientRect(frame, &client);
    FillRect(dc, &client, background);

    const HGDIOBJ previousFont = SelectObject(dc, fontOf(frame));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT border = client;
    // The top line runs through the middle of the caption: with a font 16 pixels high it lies at
    // 8.
    border.top = metrics.tmHeight / 2;
    if (edgesOf(frame) == Edges::TextColour) {
        frameInTextColour(dc, border);
    } else {
        DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    }

    // The caption interrupts the top line, a character's width in, with a little room either side.
    const std::wstring caption = windowText(frame);
    SIZE extent;
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    const int indent = metrics.tmAveCharWidth;
    const int padding = metrics.tmAveCharWidth / 4;
    // With an average width of 8 and a caption 50 wide, the padding is 2 and the area runs from 8
    // to 62, which leaves 2 free on either side of the centred text.
    RECT captionArea{indent, 0, indent + extent.cx + 2 * padding, metrics.tmHeight};
    FillRect(dc, &captionArea, background);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &captionArea,
              DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The font belongs to whoever sent WM_SETFONT, so it is only taken out of dc, not deleted.
    SelectObject(dc, previousFont);
    EndPaint(frame, &paintStruct);
}

LRESULT CALLBACK CaptionFrame::windowProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT:
        SetWindowLongPtrW(frame, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam) != 0) {
            InvalidateRect(frame, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT: return static_cast<LRESULT>(GetWindowLongPtrW(frame, GWLP_USERDATA));
    case WM_ERASEBKGND: return 1;  // painting fills the whole frame
    case WM_PAINT: paint(frame); return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return SendMessageW(GetParent(frame), message, wParam, lParam);
    default: return DefWindowProcW(frame, message, wParam, lParam);
    }
}

}  // namespace zolvani::win32
