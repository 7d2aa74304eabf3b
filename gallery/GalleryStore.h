// The kept pictures of finished cases, in "<data dir>/gallery/": for each
// one a PNG and a small record ("case-000012.png", "case-000012.txt"),
// numbered as they come, newest first. At most `limit` are kept; adding one
// more removes the oldest. Files go through the atomic writer, so a crash or
// a full disk leaves every earlier entry whole and no half entry behind.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gallery/GalleryRecord.h"

class GalleryStore {
public:
    static constexpr int kLimit = 60;
    // A picture larger than this is taken as damaged, not read.
    static constexpr size_t kMaxPictureBytes = 16u << 20;

    static std::filesystem::path FolderIn(const std::filesystem::path& dataDirectory) {
        return dataDirectory / "gallery";
    }
    explicit GalleryStore(std::filesystem::path folder, int limit = kLimit);

    struct Entry {
        int id = 0;
        bool hasPicture = false;
        std::optional<GalleryRecord> record;
        std::string problem;  // empty, or what is wrong with the record (missing, damaged)
    };
    // Newest first. An entry is there when its picture or its record is.
    std::vector<Entry> List() const;
    int Count() const { return static_cast<int>(Ids().size()); }

    struct Kept {
        int id = 0;       // 0: nothing was kept (see error)
        int removed = 0;  // oldest entries removed to stay within the limit
        std::string error;
    };
    Kept Add(std::string_view png, const GalleryRecord& record);
    // The same case kept again in place (its show ran again, its reward
    // changed); false with the reason when the files could not be written.
    bool Replace(int id, std::string_view png, const GalleryRecord& record, std::string& error);
    bool ReplaceRecord(int id, const GalleryRecord& record, std::string& error);
    bool Remove(int id, std::string& error);
    // The picture's bytes; false with the reason when it is missing or unreadable.
    bool ReadPicture(int id, std::string& png, std::string& error) const;

    std::filesystem::path PicturePath(int id) const;
    std::filesystem::path RecordPath(int id) const;
    const std::filesystem::path& folder() const { return folder_; }
    int limit() const { return limit_; }

private:
    std::vector<int> Ids() const;  // ascending
    bool WriteEntry(int id, std::string_view png, const GalleryRecord& record, std::string& error);

    std::filesystem::path folder_;
    int limit_;
};
