/*
 * Checks that a data directory's changes reach a copy through the two callbacks of a sink, one to
 * store a name and one to remove it. The mirror takes what it finds at construction as already
 * copied; each Sync then hands over only what differs since the last one. The tests change real
 * files in a temporary directory, call Sync and compare the recorded calls. The last test covers
 * the rule for names that may be used as relative paths.
 */
#include "app/DataMirror.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace {

// What reached the copy: the latest bytes of each stored name, and the
// calls in order ("+name" stored, "-name" removed).
struct Copy {
    std::map<std::string, std::string> files;
    std::vector<std::string> calls;
    // Both callbacks capture this object's address, so a Copy must stay in place and outlive its
    // mirror; the tests declare it first for that reason.
    app::DataMirror::Sink sink() {
        return {[this](const std::string& name, std::string_view bytes) {
                    // The bytes arrive as a view, so they are copied into a string that is still
                    // valid after the call.
                    files[name] = std::string(bytes);
                    calls.push_back("+" + name);
                },
                [this](const std::string& name) {
                    files.erase(name);
                    calls.push_back("-" + name);
                }};
    }
};

// A failed assertion here only leaves this helper; the calling test is marked as failed but
// carries on.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::string error;
    ASSERT_TRUE(engine::AtomicFile::Write(file, text, error)) << error;
}

TEST(DataMirror, HandsOverEveryChangeOnceInSubFoldersToo) {
    testing_support::TempDir dir;
    Write(dir.path() / "prefs.txt", "restored");
    Copy copy;
    app::DataMirror mirror(dir.path(), copy.sink());
    mirror.Sync();
    EXPECT_TRUE(copy.calls.empty()) << "what was there at the start came from the copy";

    Write(dir.path() / "consent", "answer=1\n");
    Write(dir.path() / "gallery" / "case-1.png", "png one");
    mirror.Sync();
    // The names use '/' and are relative to the directory, and the expected calls come in
    // alphabetical order.
    EXPECT_EQ(copy.calls, (std::vector<std::string>{"+consent", "+gallery/case-1.png"}));
    mirror.Sync();
    EXPECT_EQ(copy.calls.size(), 2u) << "nothing new, nothing handed over";

    // Rewritten at once with the same length: still a change.
    copy.calls.clear();
    // "png one" and "png two" are both 7 bytes, "restored" and "restorex" both 8, so comparing
    // sizes would miss these changes. prefs.txt also shows that a file present at the start is
    // still followed.
    Write(dir.path() / "gallery" / "case-1.png", "png two");
    Write(dir.path() / "prefs.txt", "restorex");
    mirror.Sync();
    EXPECT_EQ(copy.calls, (std::vector<std::string>{"+gallery/case-1.png", "+prefs.txt"}));
    EXPECT_EQ(copy.files["gallery/case-1.png"], "png two");

    copy.calls.clear();
    std::filesystem::remove(dir.path() / "consent");
    std::ofstream(dir.path() / "review.tmp.77") << "half a write";
    mirror.Sync();
    EXPECT_EQ(copy.calls, (std::vector<std::string>{"-consent"})) << "a temporary file is never handed over";
}

TEST(DataMirror, ADamagedStoreIsKeptAsideInTheCopy) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "prefs.txt") << "this is not a preference file\n\x01\x02";
    Copy copy;
    // The mirror is built before the store opens the damaged file. The file set aside then appears
    // under a new name, which Sync has to hand over along with the rewritten prefs.txt.
    app::DataMirror mirror(dir.path(), copy.sink());
    engine::LogCapture log;
    engine::PreferenceStore store(dir.path());
    store.SetInt("CoinsEarned", 30);
    ASSERT_TRUE(store.Save());
    mirror.Sync();

    std::string aside;
    // The rest of the name varies, so the file is found by its prefix.
    for (const auto& [name, bytes] : copy.files)
        if (name.rfind("prefs.txt.damaged-", 0) == 0) aside = bytes;
    EXPECT_EQ(aside, "this is not a preference file\n\x01\x02");
    ASSERT_TRUE(copy.files.count("prefs.txt"));
    EXPECT_NE(copy.files["prefs.txt"].find("CoinsEarned"), std::string::npos);
}

TEST(DataMirror, OnlyRelativeNamesOfPlainPartsAreSafe) {
    struct Case {
        const char* name;
        bool safe;
    };
    for (Case c : {Case{"prefs.txt", true},
                   {"gallery/case-1.png", true},
                   {"prefs.txt.damaged-20270102-1", true},
                   {"a/b/c", true},
                   {"", false},
                   {".", false},
                   {"..", false},
                   {"/etc/passwd", false},
                   {"gallery/../../x", false},
                   {"gallery/", false},
                   {"a//b", false},
                   {"./prefs.txt", false},
                   {"a\\b", false}})
        EXPECT_EQ(app::DataMirror::IsSafeName(c.name), c.safe) << c.name;
    // The explicit length keeps the zero byte in the name; as a plain C string it would end after
    // "a" and pass.
    EXPECT_FALSE(app::DataMirror::IsSafeName(std::string_view("a\0b", 3)));
}

}  // namespace
