// The atomic writer never writes through anything planted where it works,
// never replaces what is not a regular file, and keeps the player's stores
// to the player.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "tests/support/TempDir.h"

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

using testing_support::FileBytes;

// Sorted because directory_iterator gives no fixed order and the lists are compared whole. Links
// are listed under their own names, not followed.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// Links planted under the names a writer of this process could guess
// (the old "<file>.tmp.<pid>" and a few more) lead to a file that must stay.
TEST(AtomicFile, ALinkPlantedWhereTheTemporaryFileGoesIsNeverFollowed) {
    testing_support::TempDir dir;
    const fs::path victim = dir.path() / "victim", target = dir.path() / "prefs.txt";
    std::ofstream(victim) << "keep me";
    const std::string guess = target.string() + ".tmp." + std::to_string(::getpid());
    // If the writer opened one of these names and followed the link, the new text would land in
    // victim.
    for (const std::string& name : {guess, guess + ".0", guess + ".0000000000000000"})
        fs::create_symlink(victim, name);

    std::string error;
    ASSERT_TRUE(AtomicFile::Write(target, "new", error)) << error;
    EXPECT_EQ(FileBytes(victim), "keep me");
    EXPECT_EQ(FileBytes(target), "new");
    EXPECT_EQ(fs::symlink_status(guess).type(), fs::file_type::symlink) << "the planted link itself stays";
    // victim, prefs.txt and the three links make five; a sixth name would be a leftover.
    EXPECT_EQ(Names(dir.path()).size(), 5u) << "no temporary file left";
}

TEST(AtomicFile, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    // type is what symlink_status must still report afterwards. It does not follow links, so a
    // link has to stay a link whatever it points at.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a directory", [](const fs::path& f) { fs::create_directory(f); }, fs::file_type::directory},
        {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); }, fs::file_type::symlink},
        {"a link to a regular file",
         [](const fs::path& f) {
             std::ofstream(f.string() + ".real") << "real";
             fs::create_symlink(f.string() + ".real", f);
         },
         fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const fs::path target = dir.path() / "shot.png";
        c.make(target);
        // Taken after make, so the list already holds the extra shot.png.real of the last case.
        const auto before = Names(dir.path());
        std::string error;
        EXPECT_FALSE(AtomicFile::Replace(target, "picture", error)) << c.what;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(fs::symlink_status(target).type(), c.type) << c.what << " was replaced";
        EXPECT_EQ(Names(dir.path()), before) << c.what << ": something was left or removed";
    }
    // The loop compares names and types, which a write through the link would leave unchanged, so
    // the bytes behind the link need a check of their own. Replace's result is not looked at here,
    // as the loop has covered the refusal.
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "shot.png.real") << "real";
    fs::create_symlink(dir.path() / "shot.png.real", dir.path() / "shot.png");
    std::string error;
    AtomicFile::Replace(dir.path() / "shot.png", "picture", error);
    EXPECT_EQ(FileBytes(dir.path() / "shot.png.real"), "real") << "written through the link";
}

TEST(AtomicFile, AStoreIsReadableByThePlayerAlone) {
    testing_support::TempDir dir;
    // The umask is fixed so that the modes do not depend on who runs the test: 0666 without 022
    // gives 0644. It belongs to the whole process, hence the restore after the writes. The private
    // store must come out as 0600, which this umask alone would not bring about.
    const mode_t old = ::umask(022);
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(dir.path() / "prefs.txt", "x", error, AtomicFile::kPrivate)) << error;
    ASSERT_TRUE(AtomicFile::Write(dir.path() / "shot.png", "x", error)) << error;
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "prefs.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir.path() / "shot.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A killed writer's temporary file, in the old form and the new, goes at
// the next start; a live writer's stays.
TEST(AtomicFile, TemporaryFilesOfDeadWritersAreTidiedAway) {
    testing_support::TempDir dir;
    const fs::path target = dir.path() / "prefs.txt";
    // The child ends at once, through _exit so that it runs none of the exit handlers copied from
    // the test process. waitpid then reaps it: until that happens a zombie still holds the process
    // id, and the id could pass for a live one.
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    int status = 0;
    waitpid(dead, &status, 0);
    const std::string deadOld = target.string() + ".tmp." + std::to_string(dead);
    const std::string deadNew = deadOld + ".0123456789abcdef";
    // The parent process stands for a live writer other than this process.
    const std::string alive = target.string() + ".tmp." + std::to_string(::getppid()) + ".0123456789abcdef";
    for (const std::string& name : {deadOld, deadNew, alive}) std::ofstream(name) << "half";
    AtomicFile::RemoveStaleTemps(target);
    EXPECT_FALSE(fs::exists(deadOld));
    EXPECT_FALSE(fs::exists(deadNew));
    EXPECT_TRUE(fs::exists(alive));
}
