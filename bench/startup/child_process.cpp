/*
 * Forks and executes one program, tells a failed exec from a successful one through a
 * close-on-exec pipe, and later collects the program's wait status and memory peak. startChild
 * comes first; childEnded then polls without blocking, and endChild builds on it. A process can be
 * reaped just once, so the outcome is kept in file-wide variables, which ties this code to one
 * child per run.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace startup {

namespace {

bool ended = false;
int endedStatus = 0;
rusage endedUsage{};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "startup_probe: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}

void sleepMs(long ms) {
    // 1500 ms becomes 1 s and 500,000,000 ns, as nanosleep rejects a nanosecond part of a whole
    // second or more.
    const timespec pause{ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&pause, nullptr);
}

}  // namespace

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

Child startChild(char* const argv[]) {
    // The child writes its exec time, then either execs (closing the pipe) or writes errno.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        fail("pipe");
    }
    const pid_t pid = fork();
    if (pid < 0) {
        fail("fork");
    }
    if (pid == 0) {
        close(report[0]);
        const std::int64_t execNs = monotonicNs();
        if (write(report[1], &execNs, sizeof execNs) == static_cast<ssize_t>(sizeof execNs)) {
            execvp(argv[0], argv);
            const int error = errno;
            [[maybe_unused]] const ssize_t written = write(report[1], &error, sizeof error);
        }
        // _exit skips the exit handlers and the stdio buffers copied from the parent.
        _exit(127);
    }
    // With the parent's own write end open, the second read would wait forever after a successful
    // exec. Closed, that read returns 0 bytes, and only a failed exec delivers an errno.
    close(report[1]);
    Child child{pid, 0};
    int error = 0;
    const bool timed = read(report[0], &child.execNs, sizeof child.execNs) == sizeof child.execNs;
    const bool execFailed = read(report[0], &error, sizeof error) == sizeof error;
    close(report[0]);
    if (!timed || execFailed) {
        std::fprintf(stderr, "startup_probe: cannot execute %s: %s\n", argv[0],
                     timed ? std::strerror(error) : "the child ended before exec");
        std::exit(2);
    }
    return child;
}

bool childEnded(const Child& child) {
    if (!ended && wait4(child.pid, &endedStatus, WNOHANG, &endedUsage) == child.pid) {
        ended = true;
    }
    return ended;
}

Ending endChild(const Child& child, int timeoutSeconds) {
    if (!childEnded(child)) {
        kill(child.pid, SIGTERM);
        const std::int64_t deadline = monotonicNs() + std::int64_t{timeoutSeconds} * 1000000000;
        while (!childEnded(child)) {
            if (monotonicNs() > deadline) {
                std::fprintf(stderr, "startup_probe: the program did not end within %d s of SIGTERM\n",
                             timeoutSeconds);
                kill(child.pid, SIGKILL);
                wait4(child.pid, &endedStatus, 0, &endedUsage);
                std::exit(2);
            }
            sleepMs(5);
        }
    }
    return {endedStatus, endedUsage.ru_maxrss};
}

}  // namespace startup
