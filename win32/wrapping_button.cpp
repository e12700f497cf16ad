/*
 * Paints the button from the outside in: edge, background, caption, then the focus rectangle. Each
 * step works within the face left by the edge, and the pressed state changes both the edge and the
 * caption's position.
 */
#include "wrapping_button.h"

namespace zolvani::win32 {

void paintWrappingButton(const DRAWITEMSTRUCT& item, std::wstring_view caption, HBRUSH background,
                         bool focusAlwaysShown) {
    HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    // BF_ADJUST shrinks face to the area inside the edge, so the fill below does not paint over
    // it.
    DrawEdge(dc, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    FillRect(dc, &face, background);

    const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    const HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    constexpr UINT Format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    const int length = static_cast<int>(caption.size());
    // DT_CALCRECT draws nothing but changes its rectangle, so it gets a copy of face.
    RECT measured = face;
    const int textHeight = DrawTextW(dc, caption.data(), length, &measured, Format | DT_CALCRECT);
    // The wrapped lines stand in the middle; a pressed button's caption moves with its face.
    const int shift = pressed ? 1 : 0;
    // With face.top 2, a face 40 high and text 30 high, top is 2 + 5 = 7, or 8 while pressed.
    const int top = face.top + (face.bottom - face.top - textHeight) / 2 + shift;
    RECT text{face.left + shift, top, face.right + shift, top + textHeight};
    DrawTextW(dc, caption.data(), length, &text, Format);
    SelectObject(dc, previousFont);

    const bool cuesHidden = (item.itemState & ODS_NOFOCUSRECT) != 0 && !focusAlwaysShown;
    if ((item.itemState & ODS_FOCUS) != 0 && !cuesHidden) {
        RECT focus = face;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace zolvani::win32
