// Integers and text by key, kept in one file ("prefs.txt") in a directory.
// Loaded when made; written by Save(). Missing keys read as 0 or empty (or the
// default given). A damaged file is kept aside under another name, a warning
// is logged and the store starts from defaults; it is never overwritten
// silently. Usable on its own (tools, tests); the game reaches it through the
// Prefs service, which writes a frame's changes at the end of the frame.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PrefsFile.h"

namespace engine {

enum class PrefKind { None, Int, String };

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.txt";
    // Far above any real store (a few hundred bytes); a bigger file is taken
    // as damaged, and a store that would encode bigger is not saved.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    explicit PreferenceStore(std::filesystem::path directory);

    // A key of the other kind reads as the default too.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const;
    PrefKind KindOf(const std::string& key) const;
    std::vector<std::string> Keys() const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the changes now. False (and an error line) when they could not
    // be written; they stay pending and the next Save tries again.
    bool Save();
    bool hasUnsavedChanges() const { return revision_ != savedRevision_; }
    // The change count at the last failed Save (lets a caller retry only
    // after something new has changed).
    uint64_t revision() const { return revision_; }
    uint64_t failedRevision() const { return failedRevision_; }
    // The last save failed (its error is logged once); the next change, an
    // explicit Save and the end of the run try again.
    bool failing() const { return failing_; }
    // How many times saving started to fail: a run of failed saves counts
    // once, until a save succeeds.
    int failureRuns() const { return failureRuns_; }

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path filePath() const { return directory_ / kFileName; }

private:
    void Load();
    void SetAside(const std::string& reason);
    void KeepLinkAside();
    bool WriteFile(std::string& error) const;
    void Put(const std::string& key, PrefValue value);

    std::filesystem::path directory_;
    PrefMap values_;
    uint64_t revision_ = 0;
    uint64_t savedRevision_ = 0;
    uint64_t failedRevision_ = UINT64_MAX;
    // False when an existing file could neither be read nor set aside: it
    // must not be overwritten.
    bool writable_ = true;
    bool failing_ = false;  // the last Save failed; its error is already logged
    int failureRuns_ = 0;
};

}  // namespace engine
