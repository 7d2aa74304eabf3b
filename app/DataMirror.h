// Keeps a copy of the game's data directory elsewhere (in the browser, its
// IndexedDB) equal to the directory: every file the game keeps there, in
// sub-folders too, whatever feature wrote it. After each frame Sync() hands
// each file written or replaced since the last call to the sink, whole, and
// names each file that went away. A temporary file of an atomic write is never
// handed over: only the renamed, whole file is.
//
// Names are relative to the directory, '/' between folders ("prefs.txt",
// "gallery/case-1.png"); IsSafeName() is the check the copy's reader applies
// before it writes a name back into the directory.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace app {

class DataMirror {
public:
    struct Sink {
        std::function<void(const std::string& name, std::string_view bytes)> store;
        std::function<void(const std::string& name)> remove;
    };

    // What is in the directory now is taken as already mirrored (it was
    // just restored from the copy).
    DataMirror(std::filesystem::path directory, Sink sink);

    // Hands over the changes since the last call. Cheap when nothing changed:
    // one look at each file's status.
    void Sync();

    // A relative name of '/'-separated parts, none empty, "." or "..", and no
    // backslash or NUL in any.
    static bool IsSafeName(std::string_view name);

private:
    // A file is taken as changed when any of these differ; a rename over it
    // (every atomic write) gives it another node.
    struct Stamp {
        uint64_t node = 0;
        uint64_t size = 0;
        int64_t modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::map<std::string, Stamp> Scan() const;

    std::filesystem::path directory_;
    Sink sink_;
    std::map<std::string, Stamp> mirrored_;
};

}  // namespace app
