// The game from its first screen, as installed: the build order, the screens
// around the decoration as laid out, a first launch against a second, and
// the bot's whole route online and offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "content/Autoplay.h"
#include "content/Game.h"
#include "content/art/ArtCounts.h"
#include "content/autoplay/AutoplayHand.h"
#include "content/autoplay/AutoplayRoute.h"
#include "canvas/PelmoMasking.h"
#include "content/scenes/startup/StartUpScene.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "flow/GDPRScript.h"
#include "flow/LevelSelection.h"
#include "flow/LoadingSceneHandler.h"
#include "flow/SceneLoader.h"
#include "flow/SceneManagerHandler.h"
#include "flow/keys/PrefKeys.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/review/ReviewSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/sdk/overlay/SdkOverlay.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The game installed in a world of its own, started at its first scene.
struct Game {
    // Everything the first scene may read is set before InstallGame starts it: screen, stored
    // preferences, consent store and reachability. Set afterwards, offline would come too late for
    // the first requests. Preferences and consent both live under data, so two Games made on one
    // path are two launches of one installation. InstallGame answers with an error text, and ""
    // means it worked. The check is an EXPECT because the fatal ASSERT macros return, which a
    // constructor does not allow.
    explicit Game(const std::filesystem::path& data, bool offline = false) {
        Log::SetStderr(false);
        NewRun();
        world.screen().width = 1080;
        world.screen().height = 1920;
        world.screen().safeArea = {0, 0, 1080, 1920};
        world.Service<Prefs>().Configure(data);
        world.Service<ConsentSimulator>().SetStorePath(data / "consent");
        if (offline) world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        EXPECT_EQ(content::InstallGame(world, {}), "");
    }
    // Counts lines, not occurrences: a line holding the text twice still adds one.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const LogLine& l : log.lines()) n += l.text.find(text) != std::string::npos;
        return n;
    }
    int Errors() const {
        int n = 0;
        for (const LogLine& l : log.lines()) n += l.level == LogLevel::Error;
        return n;
    }
    // A launch of its own: the counts of a run start again.
    static void NewRun() {
        // Both are static and outlive a World, so a second Game in the same process would go on
        // from the first one's numbers.
        LoadingSceneHandler::AdsCounter = 0;
        SceneManagerHandler::sceneNum.clear();
    }

    // Declared before world, so it is built first and destroyed last, and is there while the world
    // is made and torn down.
    LogCapture log;
    World world;
};

TEST(GameRouteTest, TheBuildStartsAtConsentThenStartUpAndTheStartUpWaitsLongEnough) {
    testing_support::TempDir data;
    Game game(data.path());
    EXPECT_EQ(game.world.activeScene().name, scenes::Consent);
    EXPECT_EQ(game.world.SceneIndex(scenes::Consent), 0);
    EXPECT_EQ(game.world.SceneIndex(scenes::StartUp), 1);
    // These scenes need only be in the build; their order among themselves is left open.
    for (const char* name : {scenes::MainMenu, scenes::CaseSelection, scenes::Loading, scenes::GamePlayScene})
        EXPECT_GE(game.world.SceneIndex(name), 0) << name;

    // Loads the start-up scene directly, without playing through consent. No Step follows, so the
    // loader's fields are read as laid out, before a frame could change them.
    game.world.LoadSceneNow(scenes::StartUp);
    auto* loader = game.world.FindObjectOfType<SceneLoader>();
    ASSERT_TRUE(loader);
    EXPECT_GE(loader->time, 1.0f);
    EXPECT_EQ(loader->sceneName, scenes::MainMenu);
    ASSERT_TRUE(loader->adsManager);
    EXPECT_FALSE(loader->adsManager->activeSelf());
}

TEST(GameRouteTest, TheConsentSceneAsksWithDefaultsAndKnowsItsTestDevice) {
    testing_support::TempDir data;
    Game game(data.path());
    auto* gdpr = game.world.FindObjectOfType<GDPRScript>();
    ASSERT_TRUE(gdpr);
    EXPECT_FALSE(gdpr->TestCheck);
    // The two checks work together: 32 characters, none outside the set, so a lower-case digit
    // fails as surely as a missing one.
    EXPECT_EQ(gdpr->testDeviceHashedId.size(), 32u);
    EXPECT_EQ(gdpr->testDeviceHashedId.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(GameRouteTest, TheCaseButtonsAreTheCatalogueInOrderAndAloneInTheirRow) {
    testing_support::TempDir data;
    Game game(data.path());
    game.world.LoadSceneNow(scenes::CaseSelection);
    auto* screen = game.world.FindObjectOfType<LevelSelection>();
    ASSERT_TRUE(screen);
    // Fatal, because the loop below indexes the list up to kCaseCount and would read past the end
    // of a shorter one.
    ASSERT_EQ(screen->levelBtns.size(), static_cast<size_t>(content::kCaseCount));
    for (int i = 0; i < content::kCaseCount; ++i) {
        GameObject& b = *screen->levelBtns[static_cast<size_t>(i)];
        EXPECT_EQ(b.transform().GetSiblingIndex(), i);
        EXPECT_TRUE(b.GetComponent<Button>());
        EXPECT_TRUE(b.GetComponent<Image>()->sprite);
    }
    // Closes the gap the loop leaves: the buttons could hold places 0 to kCaseCount - 1 and still
    // have another object after them. One extra child would make this kCaseCount + 1.
    EXPECT_EQ(screen->levelBtns[0]->transform().parent()->childCount(), content::kCaseCount);
}

TEST(GameRouteTest, AFirstLaunchAsksAndASecondLaunchGoesStraightToTheMenu) {
    testing_support::TempDir data;
    {
        Game first(data.path());
        content::autoplay::AutoplayHand hand(first.world);
        content::autoplay::AutoplayRoute route(hand, {});
        hand.Frames(1);
        // The route stops at the loading screen's end: the gameplay scene.
        ASSERT_TRUE(route.ToGameplay(1)) << route.stage() << ": " << hand.failure();
        EXPECT_EQ(first.world.Service<ConsentSimulator>().formsShown(), 1);
        EXPECT_EQ(first.Logged("Review card shown"), 0) << "no review is asked for before a finished case";
        EXPECT_EQ(first.world.Service<Prefs>().GetInt(keys::adscount), 1);
        EXPECT_EQ(first.world.Service<Prefs>().GetInt(keys::CaseSelect), 1);
        EXPECT_EQ(first.Errors(), 0);
    }
    Game second(data.path());
    bool noticeSeen = false;
    for (int frame = 0; frame < 60 * 10 && second.world.activeScene().name != scenes::MainMenu; ++frame) {
        second.world.Step();
        noticeSeen = noticeSeen || second.world.Find("Canvas/PrivacyPanel");
    }
    EXPECT_EQ(second.world.activeScene().name, scenes::MainMenu);
    EXPECT_FALSE(noticeSeen);
    EXPECT_EQ(second.world.Service<ConsentSimulator>().formsShown(), 0);
    EXPECT_EQ(second.world.Service<ConsentSimulator>().GetConsentStatus(), ConsentStatus::Obtained);
}

// The bot's whole route in a fresh data directory.
// What a finger-only run pushed, and how the live paint canvases it met
// read their input.
struct FingerRecord {
    std::map<TouchPhase, int> touches;
    std::set<bool> canvasesEnableTouch;
};

void PlayWholeRoute(bool offline, FingerRecord* finger = nullptr) {
    testing_support::TempDir data;
    Game game(data.path(), offline);
    content::AutoplayOptions options;
    if (finger) {
        options.finger = true;
        options.touchSink = [&game, finger](int id, TouchPhase phase, Vector2 at) {
            ++finger->touches[phase];
            if (auto* d = PhoneCaseManagerScript::instance.get())
                for (const auto* layers : {&d->_glueInstant, &d->_solidInstant, &d->_glitterInstant, &d->_mixColorInstant})
                    for (const auto& layer : *layers)
                        // Frozen canvases (stopTouch) read nothing.
                        if (auto* canvas = layer ? layer->GetComponent<PelmoMasking>() : nullptr;
                            canvas && !canvas->stopTouch)
                            finger->canvasesEnableTouch.insert(canvas->enableTouch);
            game.world.Service<Input>().PushTouch(id, phase, at);
        };
    }
    content::AutoplayResult result = content::PlayDecoration(game.world, options);
    ASSERT_TRUE(result.reachedEnd) << result.Summary();
    EXPECT_TRUE(result.wholeRoute);
    EXPECT_TRUE(result.backAtMenu);
    EXPECT_EQ(result.coinsCredited, content::kDecorationReward);
    EXPECT_EQ(game.world.Service<Prefs>().GetInt(keys::CaseSelect), content::kAutoplayCase);
    // Two loading screens: the second asks for an interstitial, with internet.
    EXPECT_EQ(game.Logged("Show Interstitial in Loading Panel"), offline ? 0 : 1);
    EXPECT_EQ(game.Logged("Consent form shown"), offline ? 0 : 1);
    // Only with the case finished does the menu ask for a review: once, at the end.
    EXPECT_EQ(game.world.Service<Prefs>().GetInt(keys::kCasesFinished), 1);
    EXPECT_EQ(game.world.Service<ReviewSimulator>().requests(), 1);
    // Offline the consent update and the ad requests fail, are logged, and
    // the game goes on.
    const std::vector<std::string> paintStages{"glue", "solid", "glitter", "mixed"};
    ASSERT_EQ(result.painted.size(), paintStages.size()) << result.PaintedSummary();
    for (size_t i = 0; i < paintStages.size(); ++i) {
        EXPECT_EQ(result.painted[i].stage, paintStages[i]);
        // Thousands of pixels: a stroke across the case, not a stray stamp.
        EXPECT_GT(result.painted[i].pixels, 20000) << result.PaintedSummary();
    }
    for (const LogLine& l : game.log.lines()) {
        const bool network = l.text.find("network is not reachable") != std::string::npos ||
                             l.text.find("Network error") != std::string::npos;
        if (l.level == LogLevel::Error && !(offline && network)) ADD_FAILURE() << "error: " << l.text;
    }
}

// A screen the bot did not expect never keeps it for ever: the consent form
// left over the case selection is answered there, and an outside screen it
// does not know ends the run after a bounded time with the screen named.
TEST(GameRouteTest, TheBotNeverWaitsForEverOnAScreenItDidNotExpect) {
    struct Stuck : SdkOverlay {
        void Draw(OverlayPainter&) override {}
    };
    struct Case {
        const char* what;
        bool unknownScreen;
    };
    for (const Case& c : {Case{"the consent form over the case selection", false},
                          Case{"a screen the bot does not know", true}}) {
        testing_support::TempDir data;
        auto code = testing_support::ExitCodeWithin(std::chrono::seconds(180), [&] {
            Game game(data.path());
            game.world.Step(90);  // the consent form is up
            if (!game.world.Service<SdkOverlays>().anyOpen()) _exit(10);
            game.world.LoadSceneNow(scenes::CaseSelection);
            if (c.unknownScreen) game.world.Service<SdkOverlays>().Open(std::make_shared<Stuck>());
            content::AutoplayResult r = content::PlayDecoration(game.world, {});
            if (!c.unknownScreen) _exit(r.reachedEnd ? 0 : 1);
            _exit(r.failure.starts_with("case selection: ") ? 0 : 2);
        });
        ASSERT_TRUE(code) << c.what << ": the bot never came back";
        EXPECT_EQ(*code, 0) << c.what << " (10: no form, 1: the route did not go on, 2: the screen was not named)";
    }
}

TEST(GameRouteTest, TheBotGoesFromConsentThroughADecorationBackToTheMenu) { PlayWholeRoute(false); }

// A phone: one finger, no mouse, from the consent form through a whole
// decoration to the coins and back to the menu. The paint canvases read the
// mouse, so the glue and the colours land only through the engine's
// first-finger mapping; the bot fails a paint stage that reveals nothing.
TEST(GameRouteTest, AFingerAloneGoesTheWholeRouteAndPaintsThroughTheMouse) {
    FingerRecord finger;
    PlayWholeRoute(false, &finger);
    EXPECT_GT(finger.touches[TouchPhase::Began], 20);
    EXPECT_EQ(finger.touches[TouchPhase::Began], finger.touches[TouchPhase::Ended]) << "every finger lifted";
    EXPECT_GT(finger.touches[TouchPhase::Moved], 500);
    EXPECT_EQ(finger.canvasesEnableTouch, std::set<bool>{false});
}
TEST(GameRouteTest, OfflineTheBotGoesTheSameWayWithoutConsentReviewOrAdvert) { PlayWholeRoute(true); }

}  // namespace
