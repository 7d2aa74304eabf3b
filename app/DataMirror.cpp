/*
 * Finds what changed in a directory by comparing two listings of file stamps, the one kept from
 * the last pass and a new one, and passes the differences to two callbacks. The constructor takes
 * the first listing, so it must run after the directory has been filled from the copy. Each Sync()
 * lists again, reads the files whose stamp differs, reports the names that are gone and keeps the
 * new listing.
 */
#include "app/DataMirror.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace app {
namespace {

// "<file>.tmp.<pid>", AtomicFile's name for a file being written.
bool IsTemporary(std::string_view name) {
    // "prefs.txt.tmp.123" has its marker at 9 and its digits from 14, so it counts as temporary;
    // "a.tmp." and "a.tmp.1b" do not.
    size_t at = name.rfind(".tmp.");
    if (at == std::string_view::npos || at + 5 == name.size()) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at + 5), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Scan() runs in the initialiser list and reads directory_, so directory_ has to stay declared
// before mirrored_.
DataMirror::DataMirror(std::filesystem::path directory, Sink sink)
    : directory_(std::move(directory)), sink_(std::move(sink)), mirrored_(Scan()) {}

bool DataMirror::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    size_t start = 0;
    while (true) {
        size_t end = name.find('/', start);
        std::string_view part = name.substr(start,
                                            end == std::string_view::npos ? std::string_view::npos : end - start);
        // The empty-part test also refuses "a//b" and a trailing slash: "a/" leaves an empty last
        // part.
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
            part.find('\0') != std::string_view::npos)
            return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::map<std::string, DataMirror::Stamp> DataMirror::Scan() const {
    std::map<std::string, Stamp> files;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(directory_, std::filesystem::directory_options::none, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        struct stat st {};
        // Links are not followed: only what the game itself keeps here.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::string name = path.lexically_relative(directory_).generic_string();
        if (IsTemporary(name) || !IsSafeName(name)) continue;
        files[name] = Stamp{static_cast<uint64_t>(st.st_ino), static_cast<uint64_t>(st.st_size),
                            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    }
    return files;
}

void DataMirror::Sync() {
    std::map<std::string, Stamp> now = Scan();
    for (const auto& [name, stamp] : now) {
        auto was = mirrored_.find(name);
        if (was != mirrored_.end() && was->second == stamp) continue;
        std::string contents, error;
        if (engine::AtomicFile::Read(directory_ / name, contents, error) != engine::AtomicFile::ReadStatus::Ok) {
            // Logged once for this version of the file; the next write tries again.
            engine::Log::Warning("Not kept in the browser: " + name + " (" + error + ")");
            continue;
        }
        if (sink_.store) sink_.store(name, contents);
    }
    for (const auto& [name, stamp] : mirrored_)
        if (!now.count(name) && sink_.remove) sink_.remove(name);
    // Replaced after both loops, since the second needs the old names. A file rewritten between
    // Scan() and its read keeps the older stamp here, so the next pass hands it over again.
    mirrored_ = std::move(now);
}

}  // namespace app
