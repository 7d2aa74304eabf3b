// Child processes for tests of what survives a kill or a hang: made with
// fork, so no extra executable is needed.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/Log.h"

namespace testing_support {

// Runs fn in a child process that ends without any cleanup of its own (no
// destructors, no flush at exit), like a game that is killed. fn may _exit
// with a code of its own.
template <class Fn>
pid_t Spawn(Fn fn) {
    pid_t pid = fork();
    if (pid == 0) {
        engine::Log::SetStderr(false);
        fn();
        _exit(0);
    }
    return pid;
}

inline int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// The exit code of fn run in a child process, or nothing when it did not end
// within `limit` (it is killed then): a hang fails the test instead of
// stalling the suite.
template <class Fn>
std::optional<int> ExitCodeWithin(std::chrono::milliseconds limit, Fn fn) {
    pid_t pid = Spawn(fn);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            WaitFor(pid);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testing_support
