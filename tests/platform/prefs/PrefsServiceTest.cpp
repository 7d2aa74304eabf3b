#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "tests/platform/prefs/PrefsFixtures.h"
#include "tests/support/TempDir.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::Prefs;
using engine::World;
using testing_support::Spawn;
using testing_support::WaitFor;

namespace {

// Writes a preference from inside the frame, as game components do.
class CoinWriter : public engine::Component {
public:
    void Update() override {
        if (world().time().frameCount == 2) world().Service<Prefs>().SetInt("CoinsEarned", 300);
    }
};

}  // namespace

TEST(Prefs, ChangesOfAFrameAreOnDiskAtItsEnd) {
    testing_support::TempDir dir;
    World world;
    world.Service<Prefs>().Configure(dir.path());
    world.Create("Writer").AddComponent<CoinWriter>();

    world.Step(1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / PreferenceStore::kFileName));
    world.Step(1);
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("CoinsEarned"), 300) << "written at the end of frame 2";
}

TEST(Prefs, ValuesCarryOverToTheNextWorld) {
    testing_support::TempDir dir;
    {
        World first;
        auto& prefs = first.Service<Prefs>();
        prefs.Configure(dir.path());
        prefs.SetInt("adscount", 1);
        prefs.SetString("LastRewardTime", "2026-01-02T10:00:00");
        first.Step(1);
        prefs.SetInt("LastReward", 3);  // outside a frame: written when the world goes
    }
    World second;
    auto& prefs = second.Service<Prefs>();
    prefs.Configure(dir.path());
    EXPECT_EQ(prefs.GetInt("adscount"), 1);
    EXPECT_EQ(prefs.GetString("LastRewardTime"), "2026-01-02T10:00:00");
    EXPECT_EQ(prefs.GetInt("LastReward"), 3);
    EXPECT_EQ(prefs.GetInt("CaseSelect"), 0);
}

TEST(Prefs, ConfiguringAnotherDirectoryKeepsWhatWasPending) {
    testing_support::TempDir a, b;
    World world;
    auto& prefs = world.Service<Prefs>();
    prefs.Configure(a.path());
    prefs.SetInt("Music", 0);
    prefs.Configure(b.path());
    EXPECT_FALSE(prefs.HasKey("Music"));
    EXPECT_TRUE(PreferenceStore(a.path()).HasKey("Music"));
}

TEST(Prefs, ValuesCarryOverToAnotherProcess) {
    testing_support::TempDir dir;
    pid_t child = Spawn([&] {
        World world;
        world.Service<Prefs>().Configure(dir.path());
        world.Service<Prefs>().SetInt("CoinsEarned", 1234);
        world.Service<Prefs>().SetString("LastRewardTime", "then");
        world.Step(1);
        _exit(0);  // killed-like: only the end-of-frame write can have kept it
    });
    int status = WaitFor(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    World world;
    world.Service<Prefs>().Configure(dir.path());
    EXPECT_EQ(world.Service<Prefs>().GetInt("CoinsEarned"), 1234);
    EXPECT_EQ(world.Service<Prefs>().GetString("LastRewardTime"), "then");
}

// A writer killed at random moments leaves the old file or the new one, whole:
// every load succeeds, the entries of one save agree with each other, and a
// completed save is never lost. Each writer says when its first save is done
// and the kill comes a random while after that, so every round kills a writer
// in the middle of its saves however fast the machine is.
TEST(Prefs, KillAtAnyMomentLeavesAWholeFile) {
    testing_support::TempDir dir;
    constexpr int kKeys = 64;
    std::mt19937 rng(20260102);
    int lastSeen = 0;

    for (int round = 0; round < 30; ++round) {
        int firstSave[2];
        ASSERT_EQ(pipe(firstSave), 0);
        pid_t child = Spawn([&] {
            close(firstSave[0]);
            PreferenceStore store(dir.path());
            for (int n = store.GetInt("counter") + 1;; ++n) {
                store.SetInt("counter", n);
                for (int k = 0; k < kKeys; ++k) store.SetInt("key " + std::to_string(k), n + k);
                store.SetString("text", std::string(static_cast<size_t>(n % 97) * 40, 'a' + n % 26));
                store.Save();
                if (firstSave[1] >= 0) {
                    (void)!write(firstSave[1], "s", 1);
                    close(firstSave[1]);
                    firstSave[1] = -1;
                }
            }
        });
        close(firstSave[1]);
        char saved = 0;
        ASSERT_EQ(read(firstSave[0], &saved, 1), 1) << "round " << round << ": the writer never saved";
        close(firstSave[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(rng)));
        kill(child, SIGKILL);
        int status = WaitFor(child);
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;
        PreferenceStore store(dir.path());
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines().front().text;
        int n = store.GetInt("counter");
        ASSERT_GT(n, lastSeen) << "round " << round << ": a completed save was lost";
        lastSeen = n;
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt("key " + std::to_string(k)), n + k);
        ASSERT_EQ(store.GetString("text"), std::string(static_cast<size_t>(n % 97) * 40, 'a' + n % 26));
    }
    EXPECT_TRUE(prefs_test::FilesStartingWith(dir.path(), "prefs.txt.damaged-").empty());
    EXPECT_TRUE(prefs_test::FilesStartingWith(dir.path(), "prefs.txt.tmp.").empty())
        << "temporary files of killed writers are cleared away";
}
