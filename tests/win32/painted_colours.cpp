/*
 * Copies a window's painted client area into memory and reduces parts of it to single colours,
 * which tests compare as text; it also swaps system colours for a time. Picture reads the pixels
 * once, in its constructor, but placeOf asks for a control's position when called. The layout must
 * therefore stay unchanged between the two.
 */
#include "painted_colours.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace zolvani::win32::test {

std::string number(long value) {
    char digits[24];
    // to_chars writes no terminator, so the string ends at the pointer it returns.
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string rgb(COLORREF colour) {
    return number(GetRValue(colour)) + "," + number(GetGValue(colour)) + "," + number(GetBValue(colour));
}

Picture::Picture(HWND window, Repaint repaint) : window_(window) {
    if (repaint == Repaint::First) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    GetClientRect(window, &size_);
    HDC source = GetDC(window);
    HDC copy = CreateCompatibleDC(source);
    // Made from the window's context, because a new memory context holds a monochrome bitmap and
    // would give another one.
    HBITMAP bitmap = CreateCompatibleBitmap(source, size_.right, size_.bottom);
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, size_.right, size_.bottom, source, 0, 0, SRCCOPY);
    pixels_.resize(static_cast<std::size_t>(size_.right * size_.bottom));
    for (int y = 0; y < size_.bottom; ++y) {
        for (int x = 0; x < size_.right; ++x) {
            pixels_[static_cast<std::size_t>(y * size_.right + x)] = GetPixel(copy, x, y);
        }
    }
    // A bitmap cannot be deleted while it is selected into a context, so the previous one goes
    // back first.
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, source);
}

RECT Picture::placeOf(HWND control) const {
    RECT area;
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

std::vector<COLORREF> Picture::of(HWND control, int inset) const {
    const RECT area = placeOf(control);
    std::vector<COLORREF> found;
    // Rows run from top to bottom, an order that callers can rely on to cut out a strip. An inset
    // of half the height or more gives an empty result.
    for (int y = area.top + inset; y < area.bottom - inset; ++y) {
        for (int x = area.left + inset; x < area.right - inset; ++x) {
            found.push_back(at(x, y));
        }
    }
    return found;
}

COLORREF mostCommon(const std::vector<COLORREF>& pixels) {
    std::map<COLORREF, int> counts;
    for (COLORREF pixel : pixels) {
        ++counts[pixel];
    }
    // Needs at least one pixel, since there is no element to read otherwise. On a tie the lowest
    // COLORREF value wins, as the map is sorted by it.
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& first, const auto& second) { return first.second < second.second; })
        ->first;
}

COLORREF darkest(const std::vector<COLORREF>& pixels) {
    return *std::min_element(pixels.begin(), pixels.end(), [](COLORREF first, COLORREF second) {
        // Darkness is the plain sum of the three channels: pure blue, 255, counts as darker than a
        // mid grey of 3 x 128 = 384.
        return GetRValue(first) + GetGValue(first) + GetBValue(first) <
               GetRValue(second) + GetGValue(second) + GetBValue(second);
    });
}

SystemColours::SystemColours(const std::vector<std::pair<int, COLORREF>>& colours) {
    std::vector<COLORREF> wanted;
    for (const auto& [element, colour] : colours) {
        elements_.push_back(element);
        // Saved before SetSysColors runs, so an element listed twice still keeps its original
        // colour in both places.
        saved_.push_back(GetSysColor(element));
        wanted.push_back(colour);
    }
    if (!elements_.empty()) {
        SetSysColors(static_cast<int>(elements_.size()), elements_.data(), wanted.data());
    }
}

SystemColours::~SystemColours() {
    if (!elements_.empty()) {
        SetSysColors(static_cast<int>(elements_.size()), elements_.data(), saved_.data());
    }
}

}  // namespace zolvani::win32::test
