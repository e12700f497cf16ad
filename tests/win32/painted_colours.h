#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace zolvani::win32::test {

// A number as text, without streams or printf.
std::string number(long value);

// A colour as "r,g,b", for messages that say which colour was found.
std::string rgb(COLORREF colour);

// The client area of a window as painted on the screen.
class Picture {
public:
    // First: repaints the whole window before reading it. AsShown: reads what the window has
    // painted on its own, to tell whether it repainted when it should have.
    enum class Repaint { First, AsShown };

    explicit Picture(HWND window, Repaint repaint = Repaint::First);

    COLORREF at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * size_.right + x)]; }

    // The pixels of a control's area (inset by `inset` on every side), in client coordinates.
    std::vector<COLORREF> of(HWND control, int inset) const;

    // A control's outer rectangle in the window's client coordinates.
    RECT placeOf(HWND control) const;

    const std::vector<COLORREF>& all() const { return pixels_; }

private:
    HWND window_ = nullptr;
    RECT size_{};
    std::vector<COLORREF> pixels_;
};

COLORREF mostCommon(const std::vector<COLORREF>& pixels);
COLORREF darkest(const std::vector<COLORREF>& pixels);

// Sets system colours (SetSysColors) for the life of the object, then puts back what was there.
class SystemColours {
public:
    explicit SystemColours(const std::vector<std::pair<int, COLORREF>>& colours);
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;
    ~SystemColours();

private:
    std::vector<int> elements_;
    std::vector<COLORREF> saved_;
};

}  // namespace zolvani::win32::test
