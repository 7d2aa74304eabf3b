// The game's preference store as a World service: world.Service<Prefs>().
// The front end names the directory (Configure) before the first read; without
// one the default data directory is used. Changes made during a frame are
// written at its end (Phase::EndFrame); Save() writes at once, and whatever is
// still pending when the World goes is written then.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/System.h"
#include "platform/prefs/DataDirectoryLock.h"
#include "platform/prefs/PreferenceStore.h"

namespace engine {

class World;

class Prefs : public System {
public:
    explicit Prefs(World&) {}
    ~Prefs() override;

    // Writes what is pending to the old directory first when the store was
    // already in use. An empty path means the default data directory.
    void Configure(std::filesystem::path directory);
    // Loaded on first use.
    PreferenceStore& store();
    bool loaded() const { return store_ != nullptr; }
    // The data directory's lock, held until the last write of the run is done.
    void HoldLock(std::unique_ptr<DataDirectoryLock> lock) { lock_ = std::move(lock); }

    int GetInt(const std::string& key, int defaultValue = 0) { return store().GetInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) {
        return store().GetString(key, defaultValue);
    }
    bool HasKey(const std::string& key) { return store().HasKey(key); }
    void SetInt(const std::string& key, int value) { store().SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }
    void DeleteKey(const std::string& key) { store().DeleteKey(key); }
    void DeleteAll() { store().DeleteAll(); }
    // Writes at once; inside a SaveBatch, when the batch ends (and returns
    // true: the outcome, and its error line, come then).
    bool Save();

    // Holds the saves asked for while it lives and makes them one save when
    // it goes, so that the values a step writes reach the disk together: a
    // kill can leave all of them or none, never a part.
    class SaveBatch {
    public:
        explicit SaveBatch(Prefs& prefs);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        Prefs& prefs_;
    };

    void Run(Phase phase, World& world) override;

private:
    std::filesystem::path directory_;
    std::unique_ptr<DataDirectoryLock> lock_;  // declared first: goes after the store
    std::unique_ptr<PreferenceStore> store_;
    int batches_ = 0;
    bool saveHeld_ = false;
};

}  // namespace engine
