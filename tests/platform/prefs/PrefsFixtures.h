// File and log utilities shared by the preference tests.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace prefs_test {

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Names in `dir` that start with `prefix`.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
}

// Log lines of `level` whose text contains `fragment`.
inline int CountLogged(const engine::LogCapture& log, engine::LogLevel level, const std::string& fragment) {
    int n = 0;
    for (const auto& line : log.lines())
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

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

}  // namespace prefs_test
