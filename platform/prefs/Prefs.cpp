/*
 * Creates the preference store on first use and decides when it is written: on request, when a
 * batch or frame ends, before a directory change and on destruction.
 */
#include "platform/prefs/Prefs.h"

#include "platform/prefs/DataDirectory.h"

namespace engine {

Prefs::~Prefs() {
    if (store_) store_->Save();
}

void Prefs::Configure(std::filesystem::path directory) {
    if (store_) store_->Save();
    store_.reset();
    directory_ = std::move(directory);
}

PreferenceStore& Prefs::store() {
    if (!store_) store_ = std::make_unique<PreferenceStore>(directory_.empty() ? DataDirectory::Default() : directory_);
    return *store_;
}

bool Prefs::Save() {
    if (batches_ > 0) {
        saveHeld_ = true;
        return true;
    }
    return store().Save();
}

Prefs::SaveBatch::SaveBatch(Prefs& prefs) : prefs_(prefs) { ++prefs_.batches_; }

Prefs::SaveBatch::~SaveBatch() {
    // Batches nest: with two open, the inner one's end lowers the count to 1 and writes nothing;
    // the outer one saves if a save was held.
    if (--prefs_.batches_ > 0 || !prefs_.saveHeld_) return;
    prefs_.saveHeld_ = false;
    prefs_.store().Save();
}

void Prefs::Run(Phase phase, World&) {
    if (phase != Phase::EndFrame || !store_ || !store_->hasUnsavedChanges()) return;
    // After a failed write, wait for a new change rather than retry (and log)
    // every frame.
    if (store_->revision() == store_->failedRevision()) return;
    store_->Save();
}

}  // namespace engine
