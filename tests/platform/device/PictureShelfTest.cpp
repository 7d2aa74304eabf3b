// Handing pictures out: only plain names the game chose, never over a file
// that is there, and the pictures folder found as a desktop keeps it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/World.h"
#include "platform/device/PictureShelf.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope of one test.
class Env {
public:
    Env(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Env() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(PictureShelf, SavesPlainNamesBesideWhatIsThereAndOffersOnlyWhatItHas) {
    World world;
    auto& shelf = world.Service<PictureShelf>();
    EXPECT_FALSE(shelf.canSave() || shelf.canShare());
    EXPECT_FALSE(shelf.Save("case.png", "png").ok);

    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "Phone Case Atelier";
    shelf.SetSaver(PictureShelf::FolderSaver(folder));
    const auto first = shelf.Save("phone-case-1.png", "first");
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.message, "Saved to " + (folder / "phone-case-1.png").string());
    EXPECT_TRUE(shelf.Save("phone-case-1.png", "second").ok);
    EXPECT_EQ(testing_support::FileBytes(folder / "phone-case-1.png"), "first");
    EXPECT_EQ(testing_support::FileBytes(folder / "phone-case-1 (2).png"), "second");

    for (const char* name : {"../escape.png", "/tmp/x.png", ".hidden.png", "case.txt", "two words.png", "a\nb.png", ""})
        EXPECT_FALSE(shelf.Save(name, "png").ok) << name;
    EXPECT_FALSE(fs::exists(dir.path() / "escape.png"));
}

TEST(PictureShelf, ThePicturesFolderIsXdgsAnswerElseTheHomesPictures) {
    testing_support::TempDir dir;
    const fs::path home = dir.path() / "home", bin = dir.path() / "bin";
    fs::create_directories(home);
    fs::create_directories(bin);
    // A stand-in that answers what a test file says, and only to PICTURES.
    const fs::path answer = dir.path() / "answer";
    {
        std::ofstream script(bin / "xdg-user-dir");
        script << "#!/bin/sh\n[ \"$1\" = PICTURES ] || exit 3\ncat '" << answer.string() << "'\n";
    }
    chmod((bin / "xdg-user-dir").c_str(), 0755);
    Env homeVar("HOME", home.string());
    Env pathVar("PATH", bin.string() + ":/usr/bin:/bin");

    std::ofstream(answer) << (dir.path() / "Bilder").string() << "\n";
    EXPECT_EQ(UserPicturesFolder(), dir.path() / "Bilder");
    std::ofstream(answer) << home.string() << "\n";  // what it says when no pictures folder is set
    EXPECT_EQ(UserPicturesFolder(), home / "Pictures");
    std::ofstream(answer) << "relative/place\n";
    EXPECT_EQ(UserPicturesFolder(), home / "Pictures");
    fs::remove(bin / "xdg-user-dir");
    Env noTool("PATH", bin.string());
    EXPECT_EQ(UserPicturesFolder(), home / "Pictures");
}
