/*
 * Measures how long a window takes to repaint its answers after Enter, by sending synthetic keys
 * through XTest and comparing pixels. Each press types a number, waits for quiet, takes a picture
 * of the answer area, sends Enter and then polls new pictures until both the top and the bottom
 * box differ from the first. The keys go to whichever window has the focus, so it is set once
 * ahead of the loop.
 */
#include "enter_response.h"

#include "child_process.h"
#include "form_places.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>

namespace startup {

namespace {

void sleepUs(long us) {
    const timespec pause{us / 1000000, (us % 1000000) * 1000};
    nanosleep(&pause, nullptr);
}

void key(Display* display, KeySym symbol, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, CurrentTime);
}

void tap(Display* display, KeySym symbol) {
    key(display, symbol, true);
    key(display, symbol, false);
}

// Ctrl+A selects the box's text, so the digits typed next replace it.
void replaceText(Display* display, const char* digits) {
    key(display, XK_Control_L, true);
    tap(display, XK_a);
    key(display, XK_Control_L, false);
    for (const char* digit = digits; *digit != '\0'; ++digit) {
        // The keysyms XK_0 to XK_9 are consecutive, so '7' gives XK_0 + 7. The text must hold
        // digits only.
        tap(display, XK_0 + static_cast<KeySym>(*digit - '0'));
    }
    XSync(display, False);
}

bool differ(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after, int firstRow,
            int rows) {
    // Pixels lie row by row, 49 to a row: 21 rows from row 32 are the elements 1568 up to 2597.
    // Both pictures must have the same size.
    const auto begin = static_cast<std::ptrdiff_t>(firstRow) * AnswerBoxes.width;
    const auto end = begin + static_cast<std::ptrdiff_t>(rows) * AnswerBoxes.width;
    return !std::equal(before.begin() + begin, before.begin() + end, after.begin() + begin);
}

}  // namespace

std::vector<std::int64_t> enterResponses(ScreenWatch& screen, Window window, int presses, int timeoutSeconds) {
    Display* display = screen.display();
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "startup_probe: the X server has no XTEST extension\n");
        std::exit(2);
    }
    // Without a window manager the keyboard goes where it is sent; the program's focus is already
    // in the Celsius box.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    sleepUs(200000);

    const char* const numbers[] = {"100", "37"};
    // 53 - 21 = 32, the first row of the lower box within the picture.
    const int kelvinRow = AnswerBoxes.height - AnswerBoxHeight;
    std::vector<std::int64_t> delays;
    for (int press = 0; press < presses; ++press) {
        replaceText(display, numbers[static_cast<std::size_t>(press) % std::size(numbers)]);
        // The program handles the typed digits and goes idle, so the Enter is timed on its own.
        sleepUs(20000);
        // Taken after the digits are typed and before Enter, so that only the answers can account
        // for a change.
        const std::vector<std::uint32_t> before = screen.pixels(window, AnswerBoxes);
        if (before.empty()) {
            std::fprintf(stderr, "startup_probe: the window went away during the presses\n");
            std::exit(2);
        }
        // The clock is read before the key is sent, so the delay includes delivery through the X
        // server.
        const std::int64_t sentNs = monotonicNs();
        const std::int64_t deadlineNs = sentNs + std::int64_t{timeoutSeconds} * 1000000000;
        key(display, XK_Return, true);
        XFlush(display);
        for (;;) {
            const std::vector<std::uint32_t> after = screen.pixels(window, AnswerBoxes);
            // The size test comes first because differ reads both pictures over the same range,
            // and a failed read gives an empty one.
            if (after.size() == before.size() && differ(before, after, 0, AnswerBoxHeight) &&
                differ(before, after, kelvinRow, AnswerBoxHeight)) {
                delays.push_back(monotonicNs() - sentNs);
                break;
            }
            if (after.empty() || monotonicNs() > deadlineNs) {
                std::fprintf(stderr, "startup_probe: press %d: no new answer painted within %d s\n", press + 1,
                             timeoutSeconds);
                std::exit(2);
            }
            // The pause and the time to fetch a picture limit how finely a delay is measured.
            sleepUs(100);
        }
        // Enter is released once the answer is timed, so the next round sends a fresh press.
        key(display, XK_Return, false);
        XSync(display, False);
    }
    return delays;
}

}  // namespace startup
