// The gallery's files: the limit, damaged and stray files, and a disk that
// fills up in the middle of keeping a case.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "gallery/GalleryPictures.h"
#include "gallery/GalleryStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

GalleryRecord Record(int caseIndex) { return {.caseIndex = caseIndex, .date = "2026-12-23T10:00:00", .coins = 200}; }

std::vector<int> Ids(const GalleryStore& store) {
    std::vector<int> ids;
    for (const auto& e : store.List()) ids.push_back(e.id);
    return ids;
}

}  // namespace

TEST(GalleryStore, KeepsTheNewestFirstAndTheOldestGoAtTheLimit) {
    testing_support::TempDir dir;
    GalleryStore store(dir.path() / "gallery", 3);
    std::vector<int> removed;
    for (int i = 0; i < 5; ++i) {
        const GalleryStore::Kept kept = store.Add("picture " + std::to_string(i), Record(i));
        ASSERT_GT(kept.id, 0) << kept.error;
        removed.push_back(kept.removed);
    }
    EXPECT_EQ(removed, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(Ids(store), (std::vector<int>{5, 4, 3}));
    const auto entries = store.List();
    EXPECT_EQ(entries.front().record, Record(4));
    EXPECT_TRUE(entries.front().problem.empty());
    EXPECT_FALSE(fs::exists(store.PicturePath(1)) || fs::exists(store.RecordPath(2)));
    // Numbers go on from the newest, even after the oldest went.
    EXPECT_EQ(store.Add("picture 5", Record(5)).id, 6);
}

TEST(GalleryStore, DamagedMissingAndStrayFilesNeverStopTheList) {
    testing_support::TempDir dir;
    GalleryStore store(dir.path());
    ASSERT_GT(store.Add("not really a picture", Record(0)).id, 0);  // 1: a picture that cannot be decoded
    ASSERT_GT(store.Add("png", Record(1)).id, 0);                   // 2: its record damaged
    Write(store.RecordPath(2), "case=1\ndate=2026-12-23T10:00:00\ncoins=lots\n");
    ASSERT_GT(store.Add("png", Record(2)).id, 0);  // 3: its record gone
    fs::remove(store.RecordPath(3));
    ASSERT_GT(store.Add("png", Record(3)).id, 0);  // 4: its picture gone
    fs::remove(store.PicturePath(4));
    Write(dir.path() / "notes.txt", "a file of the user's");
    Write(dir.path() / "case-000009.png.tmp.4242", "what a killed game left");
    Write(dir.path() / "case-abc.png", "");

    const auto entries = store.List();
    ASSERT_EQ(Ids(store), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_FALSE(entries[0].hasPicture);
    EXPECT_TRUE(entries[0].problem.empty());
    EXPECT_NE(entries[1].problem.find("cannot be read"), std::string::npos) << entries[1].problem;
    EXPECT_FALSE(entries[1].record);
    EXPECT_NE(entries[2].problem.find("damaged"), std::string::npos) << entries[2].problem;
    EXPECT_TRUE(entries[3].hasPicture && entries[3].record);

    std::string error;
    EXPECT_FALSE(LoadGalleryPicture(store, 1, 100, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(LoadGalleryPicture(store, 4, 100, error)) << "a missing picture";
    EXPECT_FALSE(error.empty());
}

TEST(GalleryRecord, ReadsWhatItWritesAndRefusesDamage) {
    const GalleryRecord r{.caseIndex = 11, .date = "2026-12-23T10:00:00", .coins = 400};
    std::string error;
    EXPECT_EQ(ParseGalleryRecord(FormatGalleryRecord(r), error), r);
    EXPECT_EQ(ParseGalleryRecord("later=1\r\ncoins=400\r\ncase=11\r\ndate=2026-12-23T10:00:00\r\n", error), r)
        << "unknown keys and CRLF lines are fine";
    const char* damaged[] = {
        "",                                                       // nothing
        "case=1\ndate=2026-12-23T10:00:00\n",                     // no coins
        "case=-1\ndate=2026-12-23T10:00:00\ncoins=0\n",           // a negative case
        "case=1x\ndate=2026-12-23T10:00:00\ncoins=0\n",           // trailing junk
        "case=1\ndate=2026-12-23T10:00:00\ncoins=99999999999\n",  // out of range
        "case=1\ndate=../../etc\ncoins=0\n",                      // not a date
        "case=1\njust words\n",                                   // not key=value
    };
    for (const char* text : damaged) {
        error.clear();
        EXPECT_FALSE(ParseGalleryRecord(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A file size limit cuts every write short, as a full disk does. The case
// that does not fit is reported; the kept ones stay whole, and none makes
// room for a newcomer that never arrived.
TEST(GalleryStore, AFullDiskLosesNothingAndLeavesNoHalfEntry) {
    testing_support::TempDir dir;
    GalleryStore store(dir.path(), 2);
    ASSERT_GT(store.Add("first", Record(0)).id, 0);
    ASSERT_GT(store.Add("second", Record(1)).id, 0);
    const std::string big(8192, 'p');

    auto code = testing_support::ExitCodeWithin(std::chrono::seconds(30), [&] {
        signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const GalleryStore::Kept kept = store.Add(big, Record(2));
        _exit(kept.id == 0 && !kept.error.empty() ? 0 : 1);
    });
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0) << "the failed keep was reported as kept";
    EXPECT_EQ(Ids(store), (std::vector<int>{2, 1}));
    EXPECT_EQ(testing_support::FileBytes(store.PicturePath(1)), "first");
    EXPECT_EQ(testing_support::FileBytes(store.PicturePath(2)), "second");
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name.starts_with("case-00000") && name.find(".tmp.") == std::string::npos) << name;
    }
}
