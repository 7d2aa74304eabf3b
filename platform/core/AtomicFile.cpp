/*
 * Replaces files by way of a temporary neighbour and reads whole files up to a size limit. Write
 * only adds the creation of the directory and leaves the rest to Replace, which runs create,
 * write, flush, close and rename in that order and removes the temporary file if a step after its
 * creation fails. RemoveStaleTemps relies on the name pattern that CreateTemp builds, so the two
 * must change together. Failures come back as text in the caller's error string, except in the
 * clean-up and the directory flush, which stay silent.
 */
#include "platform/core/AtomicFile.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace engine {
namespace {

std::string Reason(const std::string& what, const std::filesystem::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

// A write may take fewer bytes than offered: if 4096 of 10000 go through, the next round offers
// the remaining 5904. An interrupted call is simply repeated. On false, errno still holds the
// cause for Replace to pick up.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void SyncDirectory(const std::filesystem::path& dir) {
    // Best effort: the rename has already happened, and some file systems
    // refuse fsync on a directory.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Names what lstat found in place of a regular file, for Replace's refusal message.
const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

// "<file>.tmp.<pid>.<random>", created exclusively and never through a link:
// whatever is planted under a name the writer might pick makes it pick
// another, never write there. The pid lets a later start tidy up after a
// killed writer.
int CreateTemp(const std::filesystem::path& file, mode_t mode, std::filesystem::path& temp, std::string& error) {
    // Seeded once per process, so successive calls continue one sequence instead of starting over.
    static std::mt19937_64 names{std::random_device{}()};
    constexpr int kTries = 16;
    for (int i = 0; i < kTries; ++i) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(names()));
        temp = file.string() + ".tmp." + std::to_string(::getpid()) + "." + suffix;
        // The process's umask still applies to the mode: 0644 under a umask of 077 gives a file
        // with 0600.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        // Only a name already taken is worth another try; a missing directory or a denied
        // permission would fail the same way each time.
        if (errno != EEXIST) break;
    }
    error = Reason("cannot create", temp, errno);
    return -1;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error,
                       unsigned mode) {
    std::filesystem::path dir = file.parent_path();
    // A bare name such as "save.txt" has an empty parent path, which means the current directory.
    if (dir.empty()) dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    return Replace(file, contents, error, mode);
}

bool AtomicFile::Replace(const std::filesystem::path& file, std::string_view contents, std::string& error,
                         unsigned mode) {
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    struct stat target {};
    // lstat looks at the link itself where stat would follow it, so a link to a regular file is
    // refused too. A target that does not exist is the normal case of a first write.
    if (::lstat(file.c_str(), &target) == 0) {
        if (!S_ISREG(target.st_mode)) {
            error = file.string() + " is " + KindOf(target.st_mode) + ", not a regular file; it is left as it is";
            return false;
        }
    } else if (errno != ENOENT) {
        error = Reason("cannot examine", file, errno);
        return false;
    }
    std::filesystem::path temp;
    const int fd = CreateTemp(file, static_cast<mode_t>(mode), temp, error);
    if (fd < 0) return false;
    int err = 0;
    // The data must be on the disk before the rename. Otherwise a power cut could leave the new
    // name pointing at a file whose contents never arrived.
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) err = errno;
    // The close runs in either case to release the descriptor, but its error counts only if
    // nothing failed earlier, so the first cause is the one reported.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        error = Reason("cannot write", temp, err);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Reason("cannot rename onto", file, errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(dir);
    return true;
}

void AtomicFile::RemoveStaleTemps(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp.";
    std::error_code ec;
    std::filesystem::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec), end;
    // A directory that cannot be opened sets ec, and the loop then does nothing.
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // The writer's pid, then its random part (older writers used the pid alone).
        std::string_view digits = std::string_view(name).substr(prefix.size());
        // For "save.json", the name "save.json.tmp.4711.00ab" leaves "4711" here. Without a
        // further dot the whole rest is taken as the pid.
        digits = digits.substr(0, digits.find('.'));
        pid_t pid = 0;
        auto [last, parse] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The whole piece must be a positive number. Zero and negative values would make kill
        // address process groups instead of one process.
        if (parse != std::errc() || last != digits.data() + digits.size() || pid <= 0) continue;
        // A writer that is still alive may be about to rename its file.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

AtomicFile::ReadStatus AtomicFile::Read(const std::filesystem::path& file, std::string& contents, std::string& error,
                                        size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once; it is refused
    // below before anything is read from it.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot open", file, errno);
        return ReadStatus::Failed;
    }
    struct stat st {};
    // fstat asks about the opened file, not the name, so the checks hold for what is read even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error = Reason("cannot read", file, S_ISDIR(st.st_mode) ? EISDIR : errno);
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        ::close(fd);
        return ReadStatus::NotRegular;
    }
    // Closes the descriptor and empties contents, so a caller never gets a cut-off file as if it
    // were complete.
    auto tooLarge = [&] {
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        contents.clear();
        return ReadStatus::TooLarge;
    };
    // Checked before the reserve, so a file already over the limit costs no allocation.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
    contents.clear();
    contents.reserve(static_cast<size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The bytes read so far stay in contents, so it is a complete file only when the
            // status is Ok.
            error = Reason("cannot read", file, errno);
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        // The size said at the start is not a promise: the file may grow.
        if (static_cast<size_t>(n) > maxBytes - contents.size()) return tooLarge();
        contents.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

}  // namespace engine
