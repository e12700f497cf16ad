#pragma once

#include <sys/types.h>

#include <cstdint>

namespace startup {

// Nanoseconds on CLOCK_MONOTONIC, the one clock that parent and child share.
std::int64_t monotonicNs();

struct Child {
    pid_t pid;
    std::int64_t execNs;  // taken in the child just before its execve
};

// Forks and executes argv[0] with argv; exits with a message when the program cannot be executed.
Child startChild(char* const argv[]);

// Whether the child has ended on its own; if it has, its status is kept for endChild.
bool childEnded(const Child& child);

struct Ending {
    int status;
    long peakRssKib;
};

// Sends SIGTERM, waits at most timeoutSeconds for the child to end (then SIGKILL) and returns its
// wait status and peak resident set size.
Ending endChild(const Child& child, int timeoutSeconds);

}  // namespace startup
