/*
 * Keeps each finished case as a picture file and a record file sharing one number. There is no
 * index: the ids are found by scanning the folder's file names on each call, so the files
 * themselves are the state. A higher id counts as newer, which both the order of List and the
 * choice of what Add removes rest on.
 */
#include "gallery/GalleryStore.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <system_error>

#include "platform/core/AtomicFile.h"

namespace {

constexpr size_t kMaxRecordBytes = 4096;
// The largest number with nine digits, the most IdOf accepts, and it fits an int.
constexpr int kMaxId = 999999999;

// "case-<digits>.png" or ".txt"; anything else in the folder (a leftover
// temporary file, a file of the user's) is not an entry.
std::optional<int> IdOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string ext = file.extension().string();
    if (!name.starts_with("case-") || (ext != ".png" && ext != ".txt")) return std::nullopt;
    // "case-000012.png" has 15 characters; less 5 for the prefix and 4 for the extension, that
    // leaves "000012", id 12.
    const std::string digits = name.substr(5, name.size() - 5 - ext.size());
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // from_chars accepts a minus sign, so "case--5.png" parses as -5 and is refused here. Zero is
    // refused too, as it means no entry.
    if (ec != std::errc{} || end != digits.data() + digits.size() || id <= 0) return std::nullopt;
    return id;
}

std::string NameOf(int id, const char* ext) {
    char name[32];
    // Six digits is the least width, not the most; a longer id is written in full.
    std::snprintf(name, sizeof name, "case-%06d%s", id, ext);
    return name;
}

}  // namespace

// A limit below 1 becomes 1, so Add never removes the entry it has just written.
GalleryStore::GalleryStore(std::filesystem::path folder, int limit)
    : folder_(std::move(folder)), limit_(std::max(1, limit)) {}

std::filesystem::path GalleryStore::PicturePath(int id) const { return folder_ / NameOf(id, ".png"); }
std::filesystem::path GalleryStore::RecordPath(int id) const { return folder_ / NameOf(id, ".txt"); }

std::vector<int> GalleryStore::Ids() const {
    // The set joins a picture and its record into one id and sorts them, which Add and List depend
    // on. A folder that cannot be opened gives an empty list.
    std::set<int> ids;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (auto id = IdOf(it->path()); id && it->is_regular_file(ec)) ids.insert(*id);
    return {ids.begin(), ids.end()};
}

std::vector<GalleryStore::Entry> GalleryStore::List() const {
    std::vector<Entry> entries;
    const std::vector<int> ids = Ids();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        Entry e;
        e.id = *it;
        std::error_code ec;
        e.hasPicture = std::filesystem::is_regular_file(PicturePath(e.id), ec);
        std::string text, error;
        const auto status = engine::AtomicFile::Read(RecordPath(e.id), text, error, kMaxRecordBytes);
        // A bad record does not drop the entry: it is listed without one, with the reason in
        // `problem`.
        if (status != engine::AtomicFile::ReadStatus::Ok) e.problem = "its record cannot be read: " + error;
        else if (!(e.record = ParseGalleryRecord(text, error)))
            e.problem = "its record is damaged: " + error;
        entries.push_back(std::move(e));
    }
    return entries;
}

bool GalleryStore::WriteEntry(int id, std::string_view png, const GalleryRecord& record, std::string& error) {
    for (const auto& file : {PicturePath(id), RecordPath(id)}) engine::AtomicFile::RemoveStaleTemps(file);
    // The record last: an entry is complete once it has one.
    return engine::AtomicFile::Write(PicturePath(id), png, error) &&
           engine::AtomicFile::Write(RecordPath(id), FormatGalleryRecord(record), error);
}

GalleryStore::Kept GalleryStore::Add(std::string_view png, const GalleryRecord& record) {
    Kept kept;
    std::vector<int> ids = Ids();
    // One past the highest, so gaps are not filled: 3 and 7 give 8.
    const int id = ids.empty() ? 1 : ids.back() + 1;
    if (id > kMaxId) {
        kept.error = "the gallery has run out of numbers";
        return kept;
    }
    if (!WriteEntry(id, png, record, kept.error)) {
        // A half entry (the picture without its record) would show as
        // damaged; the earlier entries stay as they were.
        std::error_code ec;
        // The id was not in use, so this clears only what the failed write left. Errors here are
        // ignored, and kept.error still holds the write's reason.
        std::filesystem::remove(PicturePath(id), ec);
        std::filesystem::remove(RecordPath(id), ec);
        return kept;
    }
    kept.id = id;
    ids.push_back(id);
    // Only once the new one is whole do the oldest make room.
    for (size_t i = 0; ids.size() - i > static_cast<size_t>(limit_); ++i) {
        std::string ignored;
        if (Remove(ids[i], ignored)) ++kept.removed;
    }
    return kept;
}

// Unlike Add, a failed write here removes nothing, since the id may belong to an entry already
// kept.
bool GalleryStore::Replace(int id, std::string_view png, const GalleryRecord& record, std::string& error) {
    return WriteEntry(id, png, record, error);
}

bool GalleryStore::ReplaceRecord(int id, const GalleryRecord& record, std::string& error) {
    return engine::AtomicFile::Write(RecordPath(id), FormatGalleryRecord(record), error);
}

bool GalleryStore::Remove(int id, std::string& error) {
    bool ok = true;
    for (const auto& file : {PicturePath(id), RecordPath(id)}) {
        std::error_code ec;
        // A file that is not there sets no error, so half an entry can be removed too. The second
        // file is tried even when the first fails, and `error` names the last failure.
        std::filesystem::remove(file, ec);
        if (ec) {
            error = file.filename().string() + ": " + ec.message();
            ok = false;
        }
    }
    return ok;
}

bool GalleryStore::ReadPicture(int id, std::string& png, std::string& error) const {
    using Status = engine::AtomicFile::ReadStatus;
    const Status status = engine::AtomicFile::Read(PicturePath(id), png, error, kMaxPictureBytes);
    // Replaces the reader's own message with one that fits a picture.
    if (status == Status::TooLarge) error = "the picture is larger than a kept case can be";
    return status == Status::Ok;
}
