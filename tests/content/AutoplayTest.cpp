// The whole game played headless by the bot, start to finish, checked the
// way a player would see it: the stages' log lines, the coins credited in a
// fresh data directory, and what is on screen at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/Autoplay.h"
#include "decorate/keyChainDrag.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "tests/support/gameplay/GamePlayFixture.h"

using namespace engine;

TEST(Autoplay, DecoratesACaseFromCleaningToTheCreditedCoins) {
    GamePlayFixture game;  // nothing stored: a first run
    testing_support::TempDir shots;
    content::AutoplayResult result = content::PlayDecoration(game.world, {.screenshotsDir = shots.str()});
    ASSERT_TRUE(result.reachedEnd) << result.Summary();

    // The stages, as the game reports them.
    EXPECT_EQ(game.Logged("Coloring Start"), 2);  // after wiping, after drying
    EXPECT_EQ(game.Logged("Terxture Assign"), 1);
    EXPECT_GE(game.Logged("Laser Animation Complete"), 1);
    EXPECT_EQ(game.Logged("Next Buttone CLick"), 3);
    EXPECT_EQ(game.Logged("Complete "), 1);
    EXPECT_EQ(game.Logged("Complete Case"), 2);  // the show ran after the stickers and after the charm

    // 100 for the colours, 50 for the stickers, 50 for the charm.
    EXPECT_EQ(result.coinsCredited, 200);
    EXPECT_EQ(game.world.Service<Prefs>().GetInt("CoinsEarned"), 200);
    EXPECT_EQ(game.At("Canvas/CoinsTxt").GetComponent<Text>()->text, "200");

    // The end of the show: the panel closed, the back button back, the badge
    // up, two stickers and the charm fixed on the case.
    PhoneCaseManagerScript& d = game.driver();
    EXPECT_TRUE(d.backBtn->activeInHierarchy());
    EXPECT_FALSE(d.complatePanel->activeInHierarchy());
    EXPECT_TRUE(d.finalCanvas->activeInHierarchy());
    EXPECT_TRUE(d.LikesObj->activeInHierarchy());
    EXPECT_EQ(game.world.time().timeScale, 1);
    int shown = 0;
    for (const auto& sticker : d._stickerInstant) {
        ASSERT_TRUE(sticker);
        shown += sticker->activeSelf();
        EXPECT_TRUE(sticker->GetComponent<keyChainDrag>()->check);
    }
    EXPECT_EQ(d._stickerInstant.size(), 3u);
    EXPECT_EQ(shown, 2) << "the one removed with the cross stays hidden";
    ASSERT_TRUE(d.hangingEmpty);
    EXPECT_TRUE(d.hangingEmpty->GetComponent<keyChainDrag>()->check);
    EXPECT_TRUE(d.textureCheckComplete) << "the burnt pattern survived the first Next";

    EXPECT_EQ(result.screenshots, 15);
    EXPECT_TRUE(std::filesystem::exists(shots.path() / "13-show.png"));
    for (const LogLine& line : game.log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(Autoplay, FailsWhenTheCreditedBalanceCouldNotBeSaved) {
    testing_support::TempDir dir;
    const std::filesystem::path blocked = dir.path() / "a-file";
    { std::ofstream(blocked) << "not a directory"; }
    GamePlayFixture game({.dataDir = blocked / "data"});
    content::AutoplayResult result = content::PlayDecoration(game.world, {});
    EXPECT_TRUE(result.reachedEnd);
    EXPECT_EQ(result.coinsCredited, 200);  // in the game, but not on disk
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.Summary().find("FAILED"), std::string::npos) << result.Summary();
    EXPECT_NE(content::AutoplayExitCode(result), 0);
}

TEST(Autoplay, FailsCleanlyWithoutTheGameplayScene) {
    Log::SetStderr(false);
    World bare;
    content::AutoplayResult result = content::PlayDecoration(bare, {});
    EXPECT_FALSE(result.reachedEnd);
    EXPECT_NE(result.Summary().find("FAILED"), std::string::npos);
    EXPECT_EQ(content::RunAutoplay(bare, {}), 1);
}
