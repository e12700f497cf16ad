#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace startup {

struct Area {
    int left, top, width, height;
};

// The X display named by $DISPLAY, watched from before the program starts so that no map of a
// top-level window is missed.
class ScreenWatch {
public:
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    Display* display() const { return display_; }

    // The first top-level window with this title to be mapped, or None when the deadline passes or
    // gaveUp() turns true first.
    Window waitForMapped(const std::string& title, std::int64_t deadlineNs, const std::function<bool()>& gaveUp);

    // The area's pixels as 0xRRGGBB, row by row, in the window's own coordinates; empty when the
    // window cannot be read (unmapped or gone).
    std::vector<std::uint32_t> pixels(Window window, Area area);

private:
    std::string titleOf(Window window);

    Display* display_;
};

}  // namespace startup
