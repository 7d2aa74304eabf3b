// One game per data directory: a second one refuses to start, with exit code
// 3, before it reads, tidies or writes anything there; a killed game leaves
// the directory free.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "platform/prefs/DataDirectoryLock.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using engine::DataDirectoryLock;
namespace fs = std::filesystem;

namespace {

using testing_support::FileBytes;

// Two frames on a small 270 x 480 screen cover a start and a normal end, so a game that is let in
// finishes by itself.
app::Options Headless(const fs::path& data) {
    app::Options o;
    o.headless = true;
    o.frames = 2;
    o.screenWidth = 270;
    o.screenHeight = 480;
    o.dataDir = data.string();
    return o;
}

// Runs the game in a child whose standard error goes to `errors`.
std::optional<int> RunGame(const app::Options& o, const fs::path& errors) {
    // The limit turns a game that blocks on the lock into an empty result instead of a test that
    // hangs.
    return testing_support::ExitCodeWithin(std::chrono::seconds(60), [&] {
        // O_TRUNC empties the file on each run, so the second run's text never mixes with the
        // refusal of the first.
        int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        // _exit ends the child at once, without running the exit handlers it inherited from the
        // test process.
        _exit(app::RunHeadless(o));
    });
}

}  // namespace

TEST(DataDirectoryLock, ASecondGameOnTheSameDirectoryExitsWithThreeAndChangesNothing) {
    // The error output goes to a directory of its own, because the test later lists everything
    // inside `data`.
    testing_support::TempDir dir, out;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    // What a starting game would change: a damaged store it would set aside.
    std::ofstream(data / engine::PreferenceStore::kFileName) << "damaged";

    // The test process plays the first game here: it keeps the lock in `first` while the child
    // tries to start.
    DataDirectoryLock::Taken first = DataDirectoryLock::Take(data);
    ASSERT_EQ(first.outcome, DataDirectoryLock::Outcome::Held) << first.message;
    auto code = RunGame(Headless(data), out.path() / "errors");
    ASSERT_TRUE(code) << "the second game waited instead of refusing";
    EXPECT_EQ(*code, app::kExitDataDirectoryBusy);
    EXPECT_NE(FileBytes(out.path() / "errors")
                  .find("another game is running with this data directory (" + data.string() + ")"),
              std::string::npos)
        << FileBytes(out.path() / "errors");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data)) names.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // A store set aside would add a third name here; "lock" is there because the test itself took
    // the lock.
    EXPECT_EQ(names, (std::vector<std::string>{"lock", "prefs.txt"}));
    EXPECT_EQ(FileBytes(data / engine::PreferenceStore::kFileName), "damaged");

    // Dropping the lock object frees the directory within the living process, so the same start
    // now runs to its end.
    first.lock.reset();
    code = RunGame(Headless(data), out.path() / "errors");
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0) << "the lock was not given back";
}

TEST(DataDirectoryLock, AKilledHolderLeavesTheDirectoryFree) {
    testing_support::TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // `taken` stays in scope while the child sleeps in pause(), so the lock is held until the
    // kill.
    pid_t holder = testing_support::Spawn([&] {
        auto taken = DataDirectoryLock::Take(dir.path());
        char ok = taken.outcome == DataDirectoryLock::Outcome::Held ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
    });
    char ok = 0;
    // The read blocks until the child has tried to take the lock; without it the Busy check below
    // could run too early.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    EXPECT_EQ(DataDirectoryLock::Take(dir.path()).outcome, DataDirectoryLock::Outcome::Busy);
    ::kill(holder, SIGKILL);
    // kill() only sends the signal. Waiting for the child makes sure it is gone before the
    // directory is tried again.
    testing_support::WaitFor(holder);
    EXPECT_EQ(DataDirectoryLock::Take(dir.path()).outcome, DataDirectoryLock::Outcome::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Two whole autoplays started at once on one directory: one plays, the other
// refuses, and the balance is what the one that played credited.
TEST(DataDirectoryLock, TwoAutoplaysAtOnceOnOneDirectory) {
    testing_support::TempDir dir, out;
    app::Options o = Headless(dir.path());
    o.autoplay = true;
    pid_t games[2];
    for (int i = 0; i < 2; ++i)
        games[i] = testing_support::Spawn([&, i] {
            int fd = ::open((out.path() / ("errors" + std::to_string(i))).c_str(), O_WRONLY | O_CREAT, 0644);
            ::dup2(fd, 2);
            ::dup2(fd, 1);
            _exit(app::RunHeadless(o));
        });
    std::vector<int> codes;
    // One deadline covers both games together, not 240 seconds for each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    for (pid_t game : games) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 as long as the game is still running, so the loop polls
        // every 20 ms.
        while (::waitpid(game, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(game, SIGKILL);
                testing_support::WaitFor(game);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    // Which game gets the lock is a matter of timing, so the codes are compared in sorted order.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0, app::kExitDataDirectoryBusy}));
    EXPECT_EQ(engine::PreferenceStore(dir.path()).GetInt("CoinsEarned"), 200);
}
