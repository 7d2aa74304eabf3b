// Keeps the preference file in the browser's persistent storage. The store
// writes its file (atomically, as on disk) into the page's in-memory file
// system; once a write has landed, the whole file is handed to the page,
// which keeps it in IndexedDB and puts it back before the next start.
#pragma once
#include <cstdint>

namespace engine {
class PreferenceStore;
}

namespace app::web {

class PrefsMirror {
public:
    explicit PrefsMirror(engine::PreferenceStore& store);
    // After each frame: hands the file over when its changes were written.
    void Sync();

private:
    engine::PreferenceStore& store_;
    uint64_t mirrored_;
};

}  // namespace app::web
