// Starts a program on the X display of $DISPLAY and reports, in microseconds from its exec, when
// its window was mapped and when the window's red banner was first painted, then ends it and
// reports its peak resident set size in KiB. With --presses it first times Enter in the Celsius
// box until the answers are painted, once per press.
//
// usage: startup_probe [--timeout SECONDS] [--title TITLE] [--presses N] -- PROGRAM [ARG...]
//
// Output, one "name=value" a line: mapped_us, painted_us, peak_rss_kib, and enter_us per press.
// Every wait ends by the timeout (20 s unless given) with a message on stderr and exit status 2.
#include "child_process.h"
#include "enter_response.h"
#include "form_places.h"
#include "screen_watch.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace startup;

struct Options {
    int timeoutSeconds = 20;
    std::string title = "Zolvani Version 1.01";
    int presses = 0;
    char** program = nullptr;
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: startup_probe [--timeout SECONDS] [--title TITLE] [--presses N] -- PROGRAM [ARG...]\n");
    std::exit(2);
}

int positive(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0 || value > 1000000) {
        usage();
    }
    return static_cast<int>(value);
}

Options parse(int argc, char* argv[]) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) {
            usage();
        }
        if (std::strcmp(argv[i], "--timeout") == 0) {
            options.timeoutSeconds = positive(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--title") == 0) {
            options.title = argv[i + 1];
        } else if (std::strcmp(argv[i], "--presses") == 0) {
            options.presses = positive(argv[i + 1]);
        } else {
            usage();
        }
    }
    if (i + 1 >= argc) {
        usage();
    }
    options.program = argv + i + 1;
    return options;
}

bool bannerPainted(ScreenWatch& screen, Window window) {
    const std::vector<std::uint32_t> strip = screen.pixels(window, BannerStrip);
    return !strip.empty() && strip.front() == BannerRed && strip.back() == BannerRed;
}

[[noreturn]] void giveUp(const Child& child, const char* what, int timeoutSeconds) {
    if (childEnded(child)) {
        std::fprintf(stderr, "startup_probe: the program ended before it %s\n", what);
    } else {
        std::fprintf(stderr, "startup_probe: the program had not %s within %d s\n", what, timeoutSeconds);
        endChild(child, timeoutSeconds);
    }
    std::exit(2);
}

long long microseconds(std::int64_t ns) { return static_cast<long long>(ns / 1000); }

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    ScreenWatch screen;
    const Child child = startChild(options.program);
    const std::int64_t deadlineNs = child.execNs + std::int64_t{options.timeoutSeconds} * 1000000000;

    const Window window = screen.waitForMapped(options.title, deadlineNs, [&] { return childEnded(child); });
    const std::int64_t mappedNs = monotonicNs();
    if (window == None) {
        giveUp(child, "mapped its window", options.timeoutSeconds);
    }
    while (!bannerPainted(screen, window)) {
        if (childEnded(child) || monotonicNs() > deadlineNs) {
            giveUp(child, "painted its banner", options.timeoutSeconds);
        }
        const timespec pause{0, 500000};
        nanosleep(&pause, nullptr);
    }
    const std::int64_t paintedNs = monotonicNs();

    std::vector<std::int64_t> enterDelays;
    if (options.presses > 0) {
        enterDelays = enterResponses(screen, window, options.presses, options.timeoutSeconds);
    }
    if (childEnded(child)) {
        std::fprintf(stderr, "startup_probe: the program ended on its own\n");
        return 2;
    }
    const Ending ending = endChild(child, options.timeoutSeconds);
    if (!WIFSIGNALED(ending.status) || WTERMSIG(ending.status) != SIGTERM) {
        std::fprintf(stderr, "startup_probe: the program did not end by SIGTERM (wait status %d)\n", ending.status);
        return 2;
    }
    std::printf("mapped_us=%lld\npainted_us=%lld\npeak_rss_kib=%ld\n", microseconds(mappedNs - child.execNs),
                microseconds(paintedNs - child.execNs), ending.peakRssKib);
    for (const std::int64_t delay : enterDelays) {
        std::printf("enter_us=%lld\n", microseconds(delay));
    }
    return 0;
}
