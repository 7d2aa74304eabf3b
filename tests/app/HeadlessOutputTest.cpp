#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// A screenshot or a recording that cannot be written whole leaves the file
// that was there before, not half a new one under its name. A file size
// limit cuts every write short, as a full disk or a kill would.
TEST(HeadlessOutput, FilesCutShortNeverReplaceWhatWasThere) {
    testing_support::TempDir dir;
    const auto shot = dir.path() / "shot.png", sound = dir.path() / "sound.wav";
    std::ofstream(shot) << "the picture of an earlier run";
    std::ofstream(sound) << "the sound of an earlier run";

    auto code = testing_support::ExitCodeWithin(std::chrono::seconds(60), [&] {
        signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        app::Options o;
        o.headless = true;
        o.frames = 2;
        o.screenWidth = 270;
        o.screenHeight = 480;
        o.screenshot = shot.string();
        o.audioOut = sound.string();
        o.dataDir = (dir.path() / "data").string();
        _exit(app::RunHeadless(o));
    });
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 1) << "a failed write is reported in the exit code";
    EXPECT_TRUE(testing_support::FileBytes(shot) == "the picture of an earlier run")
        << "the old screenshot was overwritten";
    EXPECT_TRUE(testing_support::FileBytes(sound) == "the sound of an earlier run")
        << "the old recording was overwritten";
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path() << " was left behind";
}

}  // namespace
