#include "platform/prefs/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataDirectoryLock::Taken DataDirectoryLock::Take(const std::filesystem::path& directory) {
    Taken taken;
#ifdef __EMSCRIPTEN__
    // The browser has no flock between tabs; the page takes a Web Lock on the
    // game's storage before it starts the game instead.
    (void)directory;
    taken.outcome = Outcome::Held;
    taken.lock.reset(new DataDirectoryLock(-1));
    return taken;
#else
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::filesystem::path file = directory / kFileName;
    // Close-on-exec: a program the game starts (a link opener) must not
    // inherit the lock and keep it after the game ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        taken.message = "cannot open the lock " + file.string() + ": " + std::strerror(errno);
        return taken;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            taken.outcome = Outcome::Busy;
            taken.message = "another game is running with this data directory (" + directory.string() + ")";
        } else {
            taken.message = "cannot lock " + file.string() + ": " + std::strerror(err);
        }
        return taken;
    }
    taken.outcome = Outcome::Held;
    taken.lock.reset(new DataDirectoryLock(fd));
    return taken;
#endif
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
