/*
 * Keeps preferences in a map in memory and moves them to and from one text file through PrefsFile.
 * The constructor loads at once; after that the getters read the map, and the setters and deletes
 * raise revision_ when something really changed. Save writes the whole map when revision_ differs
 * from savedRevision_. A damaged file is renamed away first. A file that cannot be read, or a
 * damaged one that cannot be moved, turns writable_ off for the life of the store, and changes
 * then stay in memory.
 */
#include "platform/prefs/PreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Local time to the second, with no character that a file name forbids. The result has 15
// characters for a four-digit year, well within buf.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// "<file>.damaged-<timestamp>", with a counter when that name is taken:
// an older damaged copy is never replaced. Empty, with the reason, when no
// name can be checked (a path too long for one, say): trying further names
// would fail the same way.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    // The limit counts names that share one timestamp: the plain name, then "-2" up to "-1000".
    constexpr int kMaxCopies = 1000;
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        auto type = std::filesystem::symlink_status(candidate, ec).type();
        // Tested before ec, because a missing file may set ec as well, and here that is the good
        // case.
        if (type == std::filesystem::file_type::not_found) return candidate;
        if (ec) {
            error = "no name to keep it under: " + ec.message();
            return {};
        }
    }
    error = "no name to keep it under: " + std::to_string(kMaxCopies) + " copies are kept already";
    return {};
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path directory) : directory_(std::move(directory)) { Load(); }

void PreferenceStore::Load() {
    const std::filesystem::path file = filePath();
    AtomicFile::RemoveStaleTemps(file);
    std::error_code ec;
    // A dangling link is not taken for a fresh installation either, since the link itself is what
    // gets looked at.
    auto status = std::filesystem::symlink_status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return;  // a fresh installation

    std::string text, error;
    switch (AtomicFile::Read(file, text, error, kMaxFileBytes)) {
        case AtomicFile::ReadStatus::Ok: break;
        case AtomicFile::ReadStatus::NotRegular:
        // These two are set aside like damaged text, which frees the name for the next Save.
        case AtomicFile::ReadStatus::TooLarge: return SetAside(error);
        case AtomicFile::ReadStatus::Failed:
            // A failed read says nothing about the content, which may be intact, so the file is
            // neither moved nor overwritten.
            writable_ = false;
            Log::Error("Preferences could not be read (" + error + "); starting from defaults, and " + file.string() +
                       " is left as it is: changes of this run will not be saved");
            return;
    }
    PrefsFile::Decoded decoded = PrefsFile::Decode(text);
    if (!decoded.ok) return SetAside(decoded.error);
    // Assigned directly rather than through Put, so revision_ still equals savedRevision_ and a
    // freshly loaded store has nothing to save.
    values_ = std::move(decoded.values);
}

void PreferenceStore::SetAside(const std::string& reason) {
    const std::filesystem::path file = filePath();
    std::string why;
    const std::filesystem::path aside = FreeAsideName(file, why);
    // std::rename would replace an existing target on POSIX, hence the search for a free name
    // first.
    if (aside.empty() || std::rename(file.c_str(), aside.c_str()) != 0) {
        // An empty why means that a name was found and the rename failed, so errno holds the
        // reason. Nothing that could change errno may come between the two.
        if (why.empty()) why = std::strerror(errno);
        writable_ = false;
        Log::Error("Preferences file " + file.string() + " is damaged (" + reason + ") and could not be moved aside (" +
                   why + "); starting from defaults without saving, so it is kept");
        return;
    }
    Log::Warning("Preferences file " + file.string() + " is damaged (" + reason + "); kept it as " + aside.string() +
                 " and starting from defaults");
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
    // Relies on PrefValue having just two alternatives; a third would be reported as String here.
    return std::holds_alternative<int32_t>(it->second) ? PrefKind::Int : PrefKind::String;
}

// Copies of the keys in ascending order, as the map keeps them.
std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

void PreferenceStore::Put(const std::string& key, PrefValue value) {
    auto it = values_.find(key);
    // The comparison covers the kind too: the text "5" over the integer 5 is a change. Setting a
    // value and then setting it back counts as two changes.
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

bool PreferenceStore::Save() {
    if (!hasUnsavedChanges()) return true;
    std::string error;
    if (WriteFile(error)) {
        savedRevision_ = revision_;
        failing_ = false;
        return true;
    }
    // Records which state failed. If revision 4 fails, Prefs::Run holds off while revision_ is 4
    // and tries again at 5, whereas a direct Save tries each time.
    failedRevision_ = revision_;
    // Only the first failure in a row is logged; a successful write clears failing_ and so allows
    // the next message.
    if (!failing_) Log::Error("Preferences could not be saved to " + filePath().string() + " (" + error + ")");
    failing_ = true;
    return false;
}

bool PreferenceStore::WriteFile(std::string& error) const {
    // Checked before encoding, so that no path through Save can replace the file that was left in
    // place.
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
    return AtomicFile::Write(filePath(), text, error);
}

}  // namespace engine
