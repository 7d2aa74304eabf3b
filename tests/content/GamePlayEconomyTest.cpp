// Coins and adverts in the real gameplay scene, pressed as a player presses
// them: a coin-locked colour bought, an advert-locked glitter opened, the
// doubled coins of a finished case, and the music switched off for good.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/RewardManager.h"
#include "economy/CoinsLockHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/gameplay/GamePlayFixture.h"

using namespace engine;

namespace {

// Each fixture has a world of its own, so this is the store of that one launch. The tests use it
// both to set a starting balance and to read back what the game saved.
Prefs& Store(GamePlayFixture& game) { return game.world.Service<Prefs>(); }

// Locks sit on items scrolled out of sight; their press is the button's own.
void PressLock(GamePlayFixture& game, const std::string& scroller, const std::string& path) {
    // The scroller is switched on directly, so a test can reach a lock without opening the item
    // bar and tapping a tab. The frame that follows lets the scene run once with it open before
    // the press.
    game.At(scroller).SetActive(true);
    game.hand.Frames(1);
    // The press goes straight to the Button component, not to a point on the screen, because a tap
    // could not reach an item outside the viewport.
    game.At(path).GetComponent<Button>()->Press();
    // Callers look at the panel the lock opens, or at the advert it starts, only after this pause.
    game.hand.Seconds(0.6);
}

// Waits for the simulated networks to have a rewarded advert ready.
bool AdvertReady(GamePlayFixture& game) {
    // The manager's instance is tested first because it may be null while the scene starts. The
    // result is false if ten seconds pass with nothing ready, so callers assert on it before they
    // press an advert lock.
    return game.hand.WaitFor([] { return AdsManager::Instance && AdsManager::Instance->RewardedAdAvailable(); }, 10,
                             "a rewarded advert");
}

// Watches the advert now showing to its end and closes it.
void WatchToTheEnd(GamePlayFixture& game) {
    AdSimulator& ads = game.world.Service<AdSimulator>();
    game.hand.WaitFor([&ads] { return ads.showing() != nullptr; }, 3, "the advert to show");
    // The wait's own result is dropped, so a timeout is caught here, before the pointer is used. A
    // failed ASSERT leaves only this helper: the calling test carries on, and its later
    // expectations are likely to fail too.
    ASSERT_NE(ads.showing(), nullptr) << "no advert is showing";
    ads.showing()->Finish();
    game.hand.Frames(3);
}

// The last part of a lock's path is also the key its unlock is stored under, as in
// GetInt("SolidCoinLock6") below. Renaming the overlay in the scene would therefore lose purchases
// already saved.
const std::string kSolidLock = "Canvas/SolidScroller/Viewport/Content/Solid6/SolidCoinLock6";
const std::string kGlitterLock = "Canvas/GlitterScroller/Viewport/Content/Glitter5/GlitterAdLock5";

}  // namespace

TEST(GamePlayEconomy, AColourBoughtWithCoinsStaysBought) {
    // The directory is declared outside the inner block so that it outlives the first game and can
    // be handed to the second.
    testing_support::TempDir data;
    {
        GamePlayFixture game({.caseIndex = 0, .dataDir = data.path()});
        game.Begin();
        // The balance covers one purchase but not two: the colour costs 500, which leaves 600 -
        // 500 = 100 for the art item tried afterwards.
        Store(game).SetInt("CoinsEarned", 600);
        GameObject& lock = game.At(kSolidLock);
        EXPECT_TRUE(lock.activeSelf());
        // A locked item's button is disabled as well as covered, so the colour cannot be picked
        // from under its lock.
        EXPECT_FALSE(game.At("Canvas/SolidScroller/Viewport/Content/Solid6").GetComponent<Button>()->interactable);
        PressLock(game, "Canvas/SolidScroller", kSolidLock);
        ASSERT_TRUE(game.At("Canvas/PurchasePanel").activeSelf());
        game.hand.Tap(game.At("Canvas/PurchasePanel/Box/YesBtn"), "yes");
        game.hand.Seconds(0.6);
        EXPECT_EQ(Store(game).GetInt("CoinsEarned"), 100);
        EXPECT_EQ(Store(game).GetInt("SolidCoinLock6"), 1);
        EXPECT_FALSE(lock.activeSelf());
        EXPECT_FALSE(game.At("Canvas/PurchasePanel").activeSelf());
        EXPECT_EQ(game.At("Canvas/CoinsTxt").GetComponent<Text>()->text, "100");

        // Too dear now: the not-enough panel over the purchase panel, the game paused.
        PressLock(game, "Canvas/ArtScroller", "Canvas/ArtScroller/Viewport/Content/Art5/ArtCoinLock5");
        game.hand.Tap(game.At("Canvas/PurchasePanel/Box/YesBtn"), "yes");
        game.hand.Seconds(0.6);
        EXPECT_TRUE(game.At("Canvas/NotEnoughCoins").activeSelf());
        EXPECT_EQ(game.world.time().timeScale, 0);
        game.hand.Tap(game.At("Canvas/NotEnoughCoins/Box/OkBtn"), "ok");
        // Time runs again as soon as OK is tapped, with no wait in between.
        EXPECT_EQ(game.world.time().timeScale, 1);
    }
    // The first game has been destroyed by now, and this one starts on the same directory. It
    // shows the bought colour open and the art item that could not be paid for still locked.
    GamePlayFixture next({.dataDir = data.path()});
    next.Begin();
    EXPECT_FALSE(next.At(kSolidLock).activeSelf());
    EXPECT_TRUE(next.At("Canvas/ArtScroller/Viewport/Content/Art5/ArtCoinLock5").activeSelf());
}

TEST(GamePlayEconomy, OnlyTheLastGlitterIsAdvertLockedAndItsAdvertOpensIt) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    EXPECT_FALSE(game.At("Canvas/MixScroller/Viewport/Content/Mix4/MixAdLock4").activeSelf());
    EXPECT_TRUE(game.At(kGlitterLock).activeSelf());
    EXPECT_TRUE(game.At("Canvas/TextureScroller/Viewport/Content/Texture6/TextureAdLock0").activeSelf());
    // An advert has to be ready before the panel's Yes is tapped; with none to show, the game
    // opens the no-reward panel instead.
    ASSERT_TRUE(AdvertReady(game));
    PressLock(game, "Canvas/GlitterScroller", kGlitterLock);
    ASSERT_TRUE(game.At("Canvas/WatchAdPanel").activeSelf());
    EXPECT_EQ(game.world.time().timeScale, 0);
    game.hand.Tap(game.At("Canvas/WatchAdPanel/Box/YesBtn"), "watch");
    // The pause belongs to the question, not to the advert: Yes sets time running at once, before
    // the advert has been watched.
    EXPECT_EQ(game.world.time().timeScale, 1);
    WatchToTheEnd(game);
    game.hand.Seconds(0.6);
    EXPECT_FALSE(game.At(kGlitterLock).activeSelf());
    EXPECT_EQ(Store(game).GetInt("GlitterAdLock5"), 1);
    EXPECT_FALSE(game.At("Canvas/WatchAdPanel").activeSelf());
}

// Stored unlocks are keyed by the overlays' names: every lock keeps its item,
// the ones added with the larger catalogue included.
TEST(GamePlayEconomy, EveryLockSitsOnItsOwnItemInAFreshGame) {
    GamePlayFixture game({.caseIndex = 11});
    game.Begin();
    const std::string row = "Viewport/Content/";
    for (const char* path : {"Solid6/SolidCoinLock6", "Solid7/SolidCoinLock7", "Art4/ArtCoinLock4", "Art5/ArtCoinLock5",
                             "Pattern5/PatternCoinLock5", "Solid15/SolidCoinLock15", "Glitter8/GlitterCoinLock8",
                             "Mix9/MixCoinLock9", "Pattern9/PatternCoinLock9", "Texture9/TextureCoinLock9",
                             "Sticker31Card/Sticker31/StickerCoinLock31", "Glitter5/GlitterAdLock5",
                             "Texture6/TextureAdLock0", "Texture8/TextureAdLock1", "Texture10/TextureAdLock2"}) {
        const std::string item = path;
        // The scroller's name comes from the letters before the first digit:
        // "Sticker31Card/Sticker31/StickerCoinLock31" gives "Sticker", hence
        // "Canvas/StickerScroller/...". A path added to the list must start with its scroller's
        // kind followed by a digit.
        const std::string kind = item.substr(0, item.find_first_of("0123456789"));
        EXPECT_TRUE(game.At("Canvas/" + kind + "Scroller/" + row + item).activeSelf()) << item;
    }
    // What the bot picks stays open.
    for (const std::string& path : {"SolidScroller/" + row + "Solid2", "TextureScroller/" + row + "Texture2",
                                    "StickerScroller/" + row + "Sticker9Card/Sticker9"})
        EXPECT_TRUE(game.At("Canvas/" + path).GetComponent<Button>()->interactable) << path;
}

TEST(GamePlayEconomy, AStickerBoughtWithCoinsAndATextureOpenedByAnAdvert) {
    GamePlayFixture game({.caseIndex = 7});
    game.Begin();
    // Exactly the price, so the purchase must also succeed when it leaves nothing: 500 - 500 = 0.
    Store(game).SetInt("CoinsEarned", 500);
    const std::string sticker = "Canvas/StickerScroller/Viewport/Content/Sticker22Card/Sticker22";
    PressLock(game, "Canvas/StickerScroller", sticker + "/StickerCoinLock22");
    game.hand.Tap(game.At("Canvas/PurchasePanel/Box/YesBtn"), "yes");
    game.hand.Seconds(0.6);
    EXPECT_EQ(Store(game).GetInt("CoinsEarned"), 0);
    EXPECT_EQ(Store(game).GetInt("StickerCoinLock22"), 1);
    EXPECT_TRUE(game.At(sticker).GetComponent<Button>()->interactable);

    // The plain advert lock names its overlays by place: the third is the last texture.
    ASSERT_TRUE(AdvertReady(game));
    const std::string texture = "Canvas/TextureScroller/Viewport/Content/Texture10/TextureAdLock2";
    PressLock(game, "Canvas/TextureScroller", texture);
    // This lock starts its advert on the press itself, with no panel to answer first, unlike the
    // glitter lock.
    WatchToTheEnd(game);
    game.hand.Seconds(1.2);  // the plain handler opens one second after the reward
    EXPECT_EQ(Store(game).GetInt("TextureAdLock2"), 1);
    // The first texture lock must stay unwritten, which shows that the reward went to the overlay
    // pressed and not to the first in the list.
    EXPECT_EQ(Store(game).GetInt("TextureAdLock0"), 0);
    EXPECT_FALSE(game.At(texture).activeSelf());
}

TEST(GamePlayEconomy, WithNoAdvertToShowTheNoRewardPanelOpensWithTheGameRunning) {
    GamePlayFixture game({.caseIndex = 0});
    // Set before Begin, so the networks already answer this way when the game starts.
    game.world.Service<AdSimulator>().SetAnswer(AdAnswer::NoFill);
    game.Begin();
    // A fixed wait is used because AdvertReady would run out its ten seconds and return false
    // here.
    game.hand.Seconds(2);
    PressLock(game, "Canvas/GlitterScroller", kGlitterLock);
    game.hand.Tap(game.At("Canvas/WatchAdPanel/Box/YesBtn"), "watch");
    game.hand.Seconds(0.6);
    EXPECT_TRUE(game.At("Canvas/AdvertNoRewardPanel").activeSelf());
    EXPECT_EQ(game.world.time().timeScale, 1);
    EXPECT_EQ(game.world.Service<AdSimulator>().showing(), nullptr);
    game.hand.Tap(game.At("Canvas/AdvertNoRewardPanel/Box/NoAddAvailabeBtn"), "ok");
    game.hand.Seconds(0.6);
    EXPECT_FALSE(game.At("Canvas/WatchAdPanel").activeSelf());
    // Dismissing the message closes the watch panel too, but grants nothing: the glitter stays
    // locked.
    EXPECT_TRUE(game.At(kGlitterLock).activeSelf());
}

TEST(GamePlayEconomy, TheDoubledCoinsOfAFinishedCaseArrivePanelClosed) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    ASSERT_TRUE(AdvertReady(game));
    PhoneCaseManagerScript& d = game.driver();
    // The flags and the done button are set by hand, which spares the test from playing through
    // the stages.
    d.colorCheck = d.stickerCheck = true;
    d.doneBtn->SetActive(true);
    game.hand.Tap(*d.doneBtn, "done");
    game.hand.Seconds(0.7);
    ASSERT_TRUE(d.complatePanel->activeSelf());
    ASSERT_EQ(game.world.time().timeScale, 0);
    game.hand.Tap(game.At("Canvas/ComplatePanel/Box/DoubleCoinsSlot/DoubleCoinsBtn"), "double coins");
    EXPECT_EQ(game.world.time().timeScale, 1);
    WatchToTheEnd(game);
    // The two waits bracket the payment, which comes about one second after the advert: nothing
    // after 0.85 s, all 300 coins after 0.85 + 0.2 = 1.05 s. Changing the game's delay means
    // changing both.
    game.hand.Seconds(0.85);
    EXPECT_EQ(Store(game).GetInt("CoinsEarned"), 0);
    game.hand.Seconds(0.2);
    EXPECT_EQ(Store(game).GetInt("CoinsEarned"), 300);
    EXPECT_TRUE(d.backBtn->activeSelf());
    game.hand.Seconds(0.6);
    EXPECT_FALSE(d.complatePanel->activeSelf());
    // A decline now pays nothing more.
    d.NoThanksBtnPressed();
    // The handler is called directly because the panel, and its button with it, is already closed.
    // The balance must stay at 300.
    EXPECT_EQ(Store(game).GetInt("CoinsEarned"), 300);
}

TEST(GamePlayEconomy, MusicSwitchedOffStaysOffInTheNextLaunch) {
    testing_support::TempDir data;
    {
        GamePlayFixture game({.caseIndex = 0, .dataDir = data.path()});
        game.Begin();
        game.hand.Tap(game.At("Canvas/SettingBtn"), "settings");
        ASSERT_TRUE(game.At("Canvas/SettingPop").activeSelf());
        game.hand.Tap(game.At("Canvas/SettingPop/Box/MusicBtn"), "music");
        EXPECT_EQ(game.At("BGSound").GetComponent<AudioSource>()->volume, 0);
        EXPECT_TRUE(game.At("Canvas/SettingPop/Box/MusicBtn/Off").activeSelf());
        game.hand.Tap(game.At("Canvas/SettingPop/Box/CloseBtn"), "close");
        EXPECT_FALSE(game.At("Canvas/SettingPop").activeSelf());
    }
    GamePlayFixture next({.dataDir = data.path()});
    next.Begin();
    // Nothing is tapped in this launch, so the silence can only come from the saved setting being
    // applied at the start.
    EXPECT_EQ(next.At("BGSound").GetComponent<AudioSource>()->volume, 0);
    // The button's mark is already right while the settings panel has not been opened.
    EXPECT_TRUE(next.At("Canvas/SettingPop/Box/MusicBtn/Off").activeSelf());
}
