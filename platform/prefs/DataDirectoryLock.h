// One game per data directory: each keeps its store in memory and writes it
// whole, so two at once would each overwrite what the other saved. The game
// holds an exclusive lock on "<dir>/lock" (flock) for its whole run; the
// kernel frees it when the process ends, however it ends, so a killed game
// never leaves the directory locked. Readers (phonecase-prefs) take no lock.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "lock";

    enum class Outcome {
        Held,         // this process is the directory's one writer
        Busy,         // another process holds it: this one must not start
        Unavailable,  // no lock can be had (a read-only or odd directory): the game runs without one
    };
    struct Taken {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<DataDirectoryLock> lock;  // set when Held
        std::string message;                      // why, unless Held
    };
    // Creates the directory when missing. Never waits for the lock.
    static Taken Take(const std::filesystem::path& directory);

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
