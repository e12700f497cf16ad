/*
 * Finds a newly mapped top-level window by its title and reads back its pixels over one X
 * connection. The constructor subscribes to window events on the root, so the object must exist
 * before the watched program starts. waitForMapped then drains the event queue and checks titles,
 * and pixels can be called on the window it returns.
 */
#include "screen_watch.h"

#include "child_process.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>

namespace startup {

namespace {

// A window that goes away while it is read is an expected end of the wait, not a fatal error.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

ScreenWatch::ScreenWatch() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        std::fprintf(stderr, "startup_probe: cannot open the X display \"%s\"\n",
                     std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : "");
        std::exit(2);
    }
    // The handler holds for the whole process. Xlib's default one would end the program when a
    // window vanishes during a read.
    XSetErrorHandler(ignoreError);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // Waits until the server has handled the subscription, so a program started afterwards cannot
    // map its window ahead of it.
    XSync(display_, False);
}

ScreenWatch::~ScreenWatch() { XCloseDisplay(display_); }

Window ScreenWatch::waitForMapped(const std::string& title, std::int64_t deadlineNs,
                                  const std::function<bool()>& gaveUp) {
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
        // Xlib may already hold events it has read from the socket, which poll would not report,
        // so the queue is emptied first.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && titleOf(event.xmap.window) == title) {
                return event.xmap.window;
            }
        }
        if (gaveUp() || monotonicNs() > deadlineNs) {
            return None;
        }
        // Wakes on new data or after 2 ms, so gaveUp and the deadline are checked even when no
        // event comes.
        poll(&connection, 1, 2);
    }
}

std::vector<std::uint32_t> ScreenWatch::pixels(Window window, Area area) {
    XImage* image = XGetImage(display_, window, area.left, area.top, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    // The display is started with 24-bit true colour, whose pixel values are 0xRRGGBB.
    std::vector<std::uint32_t> values;
    values.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Keeps the low 24 bits, so anything above the colour cannot upset a comparison with
            // 0xFF0000.
            values.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        }
    }
    XDestroyImage(image);
    return values;
}

std::string ScreenWatch::titleOf(Window window) {
    const Atom names[] = {XInternAtom(display_, "_NET_WM_NAME", False), XA_WM_NAME};
    for (const Atom name : names) {
        Atom type = None;
        int format = 0;
        unsigned long length = 0;
        unsigned long remaining = 0;
        unsigned char* value = nullptr;
        // The length of 1024 counts 32-bit units, so up to 4096 bytes of title are read.
        if (XGetWindowProperty(display_, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &length,
                               &remaining, &value) == Success &&
            value != nullptr) {
            // Only 8-bit data counts as text; another format gives an empty title, and the next
            // property is tried.
            std::string title(reinterpret_cast<const char*>(value), format == 8 ? length : 0);
            XFree(value);
            if (!title.empty()) {
                return title;
            }
        }
    }
    return {};
}

}  // namespace startup
