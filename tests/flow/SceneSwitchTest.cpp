// The scene switcher and the loading screen: the half-second delay, the two
// halves of the bar, the interstitial from the second loading screen on, the
// overlays by reachability, the direct switch and the ignored second press.
#include <gtest/gtest.h>

#include <cmath>
#include "flow/BackKeyButton.h"
#include "flow/LoadingSceneHandler.h"
#include "flow/SceneManagerHandler.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/flow/FlowWorld.h"

using namespace engine;

namespace {

// The log line that stands for an advert being asked for; tests count it instead of looking for an
// advert.
constexpr const char* kInterstitial = "Show Interstitial in Loading Panel";

class SceneSwitchTest : public ::testing::Test {
protected:
    // Registers every scene of the flow and starts in LevelSelection. The Step lets that scene's
    // switcher start before a test calls it.
    SceneSwitchTest() {
        game.AddSwitchScene("MainMenu");
        game.AddSwitchScene("LevelSelection");
        game.AddLoadingScene();
        game.AddSwitchScene("GamePlayScene");
        game.world.LoadSceneNow("LevelSelection");
        game.world.Step();
    }
    // The loading screen's handler while "Loading" is shown.
    LoadingSceneHandler& Handler() { return *game.world.FindObjectOfType<LoadingSceneHandler>(); }
    // Relies on Find passing over inactive objects: LoadingAd exists from the start but is created
    // inactive.
    bool Shown(const char* name) { return game.world.Find(std::string("Canvas/") + name) != nullptr; }

    FlowWorld game;
};

TEST_F(SceneSwitchTest, SceneCallingOpensLoadingAfterHalfASecondThenTheTargetAfterFourMore) {
    game.Switcher().SceneCalling("GamePlayScene");
    EXPECT_EQ(SceneManagerHandler::sceneNum, "GamePlayScene");
    EXPECT_EQ(game.sounds.OneShots("buttonClick"), 1);
    // The tolerance allows for the switch landing on a whole frame rather than at exactly 0.5 s.
    EXPECT_NEAR(game.SecondsUntilScene("Loading"), 0.5, 1.0 / 30);
    game.world.Step();  // the loading screen starts
    EXPECT_EQ(LoadingSceneHandler::AdsCounter, 1);

    // Stops just short of the two-second middle of the four-second bar, where the fill is about
    // one half.
    game.world.StepSeconds(2.0 - 2.0 / 60);
    EXPECT_NEAR(Handler().fillBar->fillAmount, 0.5f, 0.02f);
    game.world.time().timeScale = 0.5f;  // a panel's pause left behind must not follow into the target
    // Measured in game time, so the answer stays 2 even though half speed needs twice as many
    // frames.
    EXPECT_NEAR(game.SecondsUntilScene("GamePlayScene"), 2.0, 0.05);  // the second half, in game time
    EXPECT_EQ(game.world.time().timeScale, 1.0f);
    EXPECT_EQ(game.Logged(kInterstitial), 0);
}

TEST_F(SceneSwitchTest, TheFirstLoadingScreenOfARunShowsNoAdvertTheSecondDoes) {
    game.Switcher().SceneCalling("GamePlayScene");
    ASSERT_GE(game.SecondsUntilScene("GamePlayScene"), 0);
    EXPECT_EQ(game.Logged(kInterstitial), 0);

    // Lets the new scene's switcher start before it is used.
    game.world.Step();
    game.Switcher().HomeFun();
    ASSERT_GE(game.SecondsUntilScene("Loading"), 0);
    game.world.Step();
    // The count went from 1 to 2, and the second loading screen is the first that may show an
    // advert.
    EXPECT_EQ(LoadingSceneHandler::AdsCounter, 2);
    EXPECT_TRUE(Shown("LoadingAd"));
    EXPECT_FALSE(Shown("Loading"));
    // Just past the middle at 2 s, where the advert is asked for and the overlays change places.
    game.world.StepSeconds(2.05);
    EXPECT_EQ(game.Logged(kInterstitial), 1);
    // The plain overlay takes over for the second half.
    EXPECT_FALSE(Shown("LoadingAd"));
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_GE(game.SecondsUntilScene("MainMenu"), 0);
}

TEST_F(SceneSwitchTest, OfflineTheLoadingScreenIsPlainAndAsksForNoAdvert) {
    // Well past the first loading screen, so only the missing connection can explain that no
    // advert is asked for.
    LoadingSceneHandler::AdsCounter = 5;
    game.world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
    game.Switcher().SceneCalling("GamePlayScene");
    ASSERT_GE(game.SecondsUntilScene("Loading"), 0);
    EXPECT_FALSE(Shown("LoadingAd"));
    EXPECT_TRUE(Shown("Loading"));
    ASSERT_GE(game.SecondsUntilScene("GamePlayScene"), 0);
    EXPECT_EQ(game.Logged(kInterstitial), 0);
}

TEST_F(SceneSwitchTest, CarrierDataCountsAsInternet) {
    // The coming loading screen raises this to 2, which makes an advert due.
    LoadingSceneHandler::AdsCounter = 1;
    game.world.Service<Application>().SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    game.Switcher().SceneCalling("GamePlayScene");
    ASSERT_GE(game.SecondsUntilScene("GamePlayScene"), 0);
    EXPECT_EQ(game.Logged(kInterstitial), 1);
}

TEST_F(SceneSwitchTest, WithoutAdsTheTargetOpensDirectly) {
    game.Switcher().SceneCallingWithoutads("MainMenu");
    bool sawLoading = false;
    // Steps one frame at a time and looks after each, so a brief visit to Loading would be
    // noticed. The 60 frames are a limit in case the target never opens.
    for (int i = 0; i < 60 && game.Scene() != "MainMenu"; ++i) {
        game.world.Step();
        sawLoading = sawLoading || game.Scene() == "Loading";
    }
    EXPECT_EQ(game.Scene(), "MainMenu");
    EXPECT_FALSE(sawLoading);
    // Loading screens raise this count when they start, so 0 confirms that none ran.
    EXPECT_EQ(LoadingSceneHandler::AdsCounter, 0);
}

TEST_F(SceneSwitchTest, ASecondPressWhileASwitchIsPendingIsIgnored) {
    game.Switcher().SceneCalling("GamePlayScene");
    // 0.2 s is still inside the half-second delay, so the first switch is pending.
    game.world.StepSeconds(0.2);
    game.Switcher().HomeFun();
    // The ignored press leaves no trace: the target stays the same, and no second click is heard.
    EXPECT_EQ(SceneManagerHandler::sceneNum, "GamePlayScene");
    EXPECT_EQ(game.sounds.OneShots("buttonClick"), 1);
    ASSERT_GE(game.SecondsUntilScene("Loading"), 0);
    game.world.Step();
    EXPECT_EQ(LoadingSceneHandler::AdsCounter, 1);
    EXPECT_GE(game.SecondsUntilScene("GamePlayScene"), 0);
    // Once the switch has landed the next one is taken.
    game.world.Step();
    game.Switcher().HomeFun();
    EXPECT_EQ(SceneManagerHandler::sceneNum, "MainMenu");
}

TEST_F(SceneSwitchTest, APausedGameHoldsTheSwitchAndTheBar) {
    game.world.time().timeScale = 0;
    game.Switcher().SceneCalling("GamePlayScene");
    // Four times the usual delay, but with a time scale of 0 no game time passes and the switch
    // stays pending.
    game.world.StepSeconds(2);
    EXPECT_EQ(game.Scene(), "LevelSelection");
    // Game time has to run again before SecondsUntilScene, which measures its limit by it.
    game.world.time().timeScale = 1;
    EXPECT_GE(game.SecondsUntilScene("Loading"), 0);
}

TEST_F(SceneSwitchTest, WithoutTheMovingObjectTheBarStillFillsAndTheTargetOpens) {
    // A second world beside the fixture's own. Its constructor resets the shared statics again,
    // and from here on only `bare` is stepped.
    FlowWorld bare;
    bare.AddSwitchScene("MainMenu");
    bare.AddLoadingScene(/*withObjectToMove=*/false);
    bare.AddSwitchScene("GamePlayScene");
    bare.world.LoadSceneNow("MainMenu");
    bare.world.Step();
    bare.Switcher().SceneCalling("GamePlayScene");
    // 0.5 s of delay plus 4 s of loading bar.
    EXPECT_NEAR(bare.SecondsUntilScene("GamePlayScene"), 4.5, 0.1);
}

TEST_F(SceneSwitchTest, TheMovingObjectTravelsToItsEndAndKeepsWobbling) {
    game.Switcher().SceneCalling("GamePlayScene");
    ASSERT_GE(game.SecondsUntilScene("Loading"), 0);
    // This reference belongs to the loading scene and must not be used once the target has opened.
    Transform& phone = Handler().ObjectTomove->transform();
    // Stops just before the four seconds are over, when the object has all but arrived and the
    // scene still exists.
    game.world.StepSeconds(3.99);
    // It travels from x = -4 to x = 4 while y keeps its starting value of -3.67.
    EXPECT_NEAR(phone.position().x, 4.0f, 0.05f);
    EXPECT_NEAR(phone.position().y, -3.67f, 0.01f);
    // The wobble keeps the scale within about 3 percent of 1.
    EXPECT_LE(std::abs(phone.localScale().x - 1), 0.031f);
}

TEST_F(SceneSwitchTest, ALoadingScreenWithoutATargetGoesToTheMenu) {
    // Loaded without SceneCalling, so sceneNum is still the empty name the FlowWorld constructor
    // left. The handler logs that no such scene exists and opens MainMenu instead.
    game.world.LoadSceneNow("Loading");
    EXPECT_GE(game.SecondsUntilScene("MainMenu"), 0);
    EXPECT_EQ(game.Logged("there is no scene ''"), 1);
}

}  // namespace

namespace {

TEST_F(SceneSwitchTest, TheBackKeyPressesTheBackButtonOnlyWhileItIsShown) {
    GameObject& canvas = CreateUIObject(game.world, "Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& back = CreateUIObject(game.world, "BackBtn", &canvas.transform());
    back.Add<Button>({}).onClick.AddListener([this] { game.Switcher().HomeFun(); });
    back.AddComponent<BackKeyButton>();
    // Hidden first: the same key must do nothing now and press the button later.
    back.SetActive(false);
    auto& input = game.world.Service<Input>();
    input.PushKey(KeyCode::Escape, true);
    game.world.Step();
    // Released so that the next push is a new press and not a key that is still held.
    input.PushKey(KeyCode::Escape, false);
    game.world.Step();
    EXPECT_EQ(SceneManagerHandler::sceneNum, "");

    back.SetActive(true);
    // Gives the newly shown button a frame of its own before the key arrives.
    game.world.Step();
    input.PushKey(KeyCode::Escape, true);
    game.world.Step();
    EXPECT_EQ(SceneManagerHandler::sceneNum, "MainMenu");
    EXPECT_GE(game.SecondsUntilScene("Loading", 1), 0);
}

}  // namespace
