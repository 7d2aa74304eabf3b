// Saves that fail are seen: the notice shows once for each run of failed
// saves, whatever the scene, with one error line; the store tries again at
// the next change and at the end of the run, and says when a save works
// again. The disk goes away the way a player's does: the data directory is
// made read-only (or, where permissions do not stop this user, replaced by
// a file), and comes back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/notice/SaveNotice.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The data directory's disk, which can be taken away and given back.
class Disk {
public:
    explicit Disk(fs::path dir) : dir_(std::move(dir)) { fs::create_directories(dir_); }
    ~Disk() { Restore(); }
    void Break() {
        if (::geteuid() != 0) {
            fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        } else {
            fs::rename(dir_, dir_.string() + ".away");
            std::ofstream(dir_) << "not a directory";
        }
        broken_ = true;
    }
    void Restore() {
        if (!broken_) return;
        if (::geteuid() != 0) {
            fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace);
        } else {
            fs::remove(dir_);
            fs::rename(dir_.string() + ".away", dir_);
        }
        broken_ = false;
    }
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
    bool broken_ = false;
};

int Count(const LogCapture& log, LogLevel level, const std::string& fragment) {
    int n = 0;
    for (const auto& l : log.lines()) n += l.level == level && l.text.find(fragment) != std::string::npos;
    return n;
}

int Stored(const fs::path& dir) { return PreferenceStore(dir).GetInt("CoinsEarned", -1); }

}  // namespace

TEST(SaveNotice, FailedSavesAreShownOnceARunAndRetriedUntilOneWorks) {
    testing_support::TempDir root;
    Disk disk(root.path() / "data");
    LogCapture log;
    {
        World world;
        world.screen() = {.width = 270, .height = 480, .dpi = 110, .safeArea = {0, 0, 270, 480}};
        world.Service<Prefs>().Configure(disk.path());
        auto& notice = world.Service<SaveNotice>();
        auto& prefs = world.Service<Prefs>();
        prefs.SetInt("CoinsEarned", 100);
        world.Step();
        EXPECT_FALSE(notice.showing());
        ASSERT_EQ(Stored(disk.path()), 100);

        disk.Break();
        prefs.SetInt("CoinsEarned", 300);
        world.Step();
        EXPECT_TRUE(notice.showing()) << "the player sees coins that are not kept";
        EXPECT_EQ(Count(log, LogLevel::Error, "Preferences could not be saved"), 1);
        // Drawn over the next frame: the box is no longer what the empty frame shows.
        world.Step();
        const Rect b = notice.box();
        const auto& frame = world.Service<RenderSystem>().framebuffer();
        const int x = static_cast<int>(b.x + 2), y = frame.height() - 1 - static_cast<int>(b.y + b.height / 2);
        EXPECT_NE(frame.data()[y * frame.width() + x], frame.data()[(frame.height() - 2) * frame.width() + x]);

        // Further changes try again, say nothing new, and the notice goes
        // after its few seconds without coming back in the same run.
        for (int i = 0; i < 6 * 60; ++i) {
            prefs.SetInt("CoinsEarned", 300 + i % 2);
            world.Step();
        }
        EXPECT_FALSE(notice.showing());
        EXPECT_EQ(Count(log, LogLevel::Error, "Preferences could not be saved"), 1);

        disk.Restore();
        prefs.SetInt("CoinsEarned", 400);
        world.Step();
        EXPECT_EQ(Stored(disk.path()), 400);
        EXPECT_EQ(Count(log, LogLevel::Info, "Preferences saved again to"), 1);

        // A new run of failures shows it again.
        disk.Break();
        prefs.SetInt("CoinsEarned", 500);
        world.Step();
        EXPECT_TRUE(notice.showing());
        EXPECT_EQ(Count(log, LogLevel::Error, "Preferences could not be saved"), 2);
        // And the disk back before the end of the run: the last value is kept then.
        disk.Restore();
        prefs.SetInt("CoinsEarned", 600);
    }
    EXPECT_EQ(Stored(disk.path()), 600) << "the end of the run did not try again";
    EXPECT_EQ(Count(log, LogLevel::Info, "Preferences saved again to"), 2);
}
