#include "platform/sdk/SdkStoreFile.h"

#include "platform/core/Log.h"
#include "platform/core/StoreFile.h"

namespace engine {

bool ReadStoreFile(const char* store, const std::filesystem::path& file, size_t maxBytes, std::string& contents) {
    StoreFile::Examined found = StoreFile::Examine(file, maxBytes);
    const std::string name = std::string(store) + ": " + file.string();
    switch (found.found) {
        case StoreFile::Found::Missing: return false;
        case StoreFile::Found::Unreadable:
            Log::Error(name + " cannot be read (" + found.error + "); it is left as it is, and nothing is remembered");
            return false;
        case StoreFile::Found::Strange: {
            std::filesystem::path aside;
            std::string why;
            if (StoreFile::KeepAside(file, aside, why))
                Log::Warning(name + " is not a store (" + found.error + "); kept it as " + aside.string());
            else
                Log::Warning(name + " is not a store (" + found.error + ") and could not be moved aside (" + why +
                             "); it is left as it is");
            return false;
        }
        case StoreFile::Found::Contents: break;
    }
    // A link to a regular file is read through; the writer leaves it as it
    // is (a later answer is then not kept, with a warning).
    contents = std::move(found.contents);
    return true;
}

}  // namespace engine
