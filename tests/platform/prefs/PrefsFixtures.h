// File and log utilities shared by the preference tests.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/ChildProcess.h"

namespace prefs_test {

using testing_support::ExitCodeWithin;
using testing_support::Spawn;
using testing_support::WaitFor;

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
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                            const std::string& prefix) {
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

}  // namespace prefs_test
