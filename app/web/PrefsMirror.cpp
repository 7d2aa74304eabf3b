#include "app/web/PrefsMirror.h"

#include "app/web/WebPage.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace app::web {

PrefsMirror::PrefsMirror(engine::PreferenceStore& store) : store_(store), mirrored_(store.revision()) {}

void PrefsMirror::Sync() {
    // Pending changes are not on file yet (or their write failed, which the
    // store has logged); the mirror follows the file, never runs ahead of it.
    if (store_.revision() == mirrored_ || store_.hasUnsavedChanges()) return;
    std::string contents, error;
    if (engine::AtomicFile::Read(store_.filePath(), contents, error) != engine::AtomicFile::ReadStatus::Ok) {
        engine::Log::Warning("Preferences not kept in the browser: " + error);
        mirrored_ = store_.revision();
        return;
    }
    WebPage::Persist(engine::PreferenceStore::kFileName, contents);
    mirrored_ = store_.revision();
}

}  // namespace app::web
