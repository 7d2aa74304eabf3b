/*
 * Keeps the preferences in a map in memory and moves them to and from disk as one whole file. The
 * constructor loads the file; after that the getters read only the map, and the setters change
 * only the map and raise revision_. Save writes when revision_ differs from savedRevision_. When
 * loading finds a file it can neither read nor move aside, it clears writable_, and WriteFile then
 * refuses every write for the life of this store.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/StoreFile.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path directory) : directory_(std::move(directory)) { Load(); }

void PreferenceStore::Load() {
    const std::filesystem::path file = filePath();
    AtomicFile::RemoveStaleTemps(file);
    StoreFile::Examined found = StoreFile::Examine(file, kMaxFileBytes);
    switch (found.found) {
        case StoreFile::Found::Missing: return;  // a fresh installation
        case StoreFile::Found::Contents: break;
        case StoreFile::Found::Strange: return SetAside(found.error);
        case StoreFile::Found::Unreadable:
            writable_ = false;
            Log::Error("Preferences could not be read (" + found.error + "); starting from defaults, and " +
                       file.string() + " is left as it is: changes of this run will not be saved");
            return;
    }
    PrefsFile::Decoded decoded = PrefsFile::Decode(found.contents);
    // A failed decode drops the whole file's values, so the store starts empty rather than with
    // part of them.
    if (!decoded.ok) return SetAside(decoded.error);
    values_ = std::move(decoded.values);
    // The contents were read through the link already, so moving the link away here loses no
    // values.
    if (found.link) KeepLinkAside();
}

// On success writable_ stays true and revision_ is untouched: the path is now free, and a new file
// appears there only after a first change.
void PreferenceStore::SetAside(const std::string& reason) {
    const std::filesystem::path file = filePath();
    std::filesystem::path aside;
    std::string why;
    if (!StoreFile::KeepAside(file, aside, why)) {
        writable_ = false;
        Log::Error("Preferences file " + file.string() + " is damaged (" + reason + ") and could not be moved aside (" +
                   why + "); starting from defaults without saving, so it is kept");
        return;
    }
    Log::Warning("Preferences file " + file.string() + " is damaged (" + reason + "); kept it as " + aside.string() +
                 " and starting from defaults");
}

void PreferenceStore::KeepLinkAside() {
    // The writer never replaces a link, so the values read through it are
    // kept in a file of the store's own from now on, and the link is kept too.
    const std::filesystem::path file = filePath();
    std::filesystem::path aside;
    std::string why;
    if (!StoreFile::KeepAside(file, aside, why)) {
        writable_ = false;
        Log::Error("Preferences file " + file.string() + " is a symbolic link that could not be moved aside (" + why +
                   "); its values are used, but changes of this run will not be saved");
        return;
    }
    Log::Warning("Preferences file " + file.string() + " is a symbolic link; its values are kept, the link is kept as " +
                 aside.string() + " and the preferences are saved in a file of their own from now on");
    // Raising it from 0 to 1 while savedRevision_ is 0 makes the loaded values count as unsaved;
    // otherwise Save would return early and leave no file at the path.
    ++revision_;  // written there at the next save
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

PrefKind PreferenceStore::KindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return PrefKind::None;
    return std::holds_alternative<int32_t>(it->second) ? PrefKind::Int : PrefKind::String;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

void PreferenceStore::Put(const std::string& key, PrefValue value) {
    auto it = values_.find(key);
    // Variant equality compares the kind as well as the value, so replacing the integer 5 with the
    // text "5" is a change, while setting 5 twice raises revision_ once.
    if (it != values_.end() && it->second == value) return;  // no change, nothing to write
    values_[key] = std::move(value);
    ++revision_;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Put(key, static_cast<int32_t>(value)); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key)) ++revision_;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    ++revision_;
}

// Returns true with nothing pending, even when the store is not writable. Example: a failure at
// revision 3 logs, sets failedRevision_ to 3 and failureRuns_ to 1; another at revision 4 moves
// failedRevision_ to 4 but neither logs nor counts; a success then clears failing_, so the next
// failure counts as run 2.
bool PreferenceStore::Save() {
    if (!hasUnsavedChanges()) return true;
    std::string error;
    if (WriteFile(error)) {
        savedRevision_ = revision_;
        if (failing_) Log::Info("Preferences saved again to " + filePath().string());
        failing_ = false;
        return true;
    }
    // Updated on each failure, not just the first of a run, because Prefs::Run compares it with
    // revision() to skip retries that have nothing new.
    failedRevision_ = revision_;
    if (!failing_) {
        Log::Error("Preferences could not be saved to " + filePath().string() + " (" + error + ")");
        ++failureRuns_;
    }
    failing_ = true;
    return false;
}

// Both refusals come before any disk access, so the existing file stays untouched.
bool PreferenceStore::WriteFile(std::string& error) const {
    if (!writable_) {
        error = "the damaged or unreadable file there is kept";
        return false;
    }
    const std::string text = PrefsFile::Encode(values_);
    if (text.size() > kMaxFileBytes) {
        // The next load would take it as damaged.
        error = "they would take " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(kMaxFileBytes) + " a load accepts";
        return false;
    }
    return AtomicFile::Write(filePath(), text, error, AtomicFile::kPrivate);
}

}  // namespace engine
