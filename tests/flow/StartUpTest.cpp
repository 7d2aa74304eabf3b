// The consent scene and the start-up scene: consent not required, required
// and answered, already obtained, every failure going on; the privacy notice
// on the first launch only, the ad manager's object woken after a second.
#include <gtest/gtest.h>

#include <fstream>

#include "flow/GDPRScript.h"
#include "flow/SceneLoader.h"
#include "flow/keys/PrefKeys.h"
#include "platform/device/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "tests/flow/FlowWorld.h"

using namespace engine;

namespace {

// Runs one start of the consent scene in a world of its own. The settings and the store path are
// in place before the scene is loaded, so GDPRScript meets them from its first frame. A second
// Launch on the same path finds whatever the first one left in the store.
struct Launch {
    explicit Launch(const std::filesystem::path& consentStore, DebugGeography where = DebugGeography::EEA,
                    ConsentFailure failure = ConsentFailure::None) {
        // The latency of 0.25 is part of the times expected below: 0.25 s for the answer and then
        // the one-second wait make 1.25 s.
        consent().settings = {.geography = where, .failure = failure, .latency = 0.25};
        consent().SetStorePath(consentStore);
        game.world.AddScene("Consent", [](World& w) { w.Create("GDPR").AddComponent<GDPRScript>(); });
        game.world.AddScene("Splash", [](World&) {});
        game.world.LoadSceneNow("Consent");
    }
    ConsentSimulator& consent() { return game.world.Service<ConsentSimulator>(); }

    FlowWorld game;
};

// Only names the path and creates nothing there, so the first launch in a fresh folder finds no
// kept answer. Each test declares its TempDir before the Launch, so the folder outlives the world
// that uses it.
std::filesystem::path StoreIn(const testing_support::TempDir& dir) { return dir.path() / "consent"; }

TEST(ConsentSceneTest, NotRequiredGoesOnOneSecondAfterTheAnswerWithoutAForm) {
    testing_support::TempDir store;
    Launch launch(StoreIn(store), DebugGeography::NotEEA);
    EXPECT_NEAR(launch.game.SecondsUntilScene("Splash"), 1.25, 0.05);
    EXPECT_EQ(launch.consent().formsShown(), 0);
}

TEST(ConsentSceneTest, RequiredShowsTheFormAndGoesOnASecondAfterItIsDismissed) {
    testing_support::TempDir store;
    {
        // The inner block ends the first launch before the second begins, so the two have only the
        // store in common.
        Launch first(StoreIn(store));
        // Three seconds is well past the 1.25 s that the path without a form takes. Still being in
        // Consent afterwards shows that the scene waits for the player and not for a timer.
        first.game.world.StepSeconds(3);
        ASSERT_EQ(first.consent().page(), ConsentPage::Main);
        EXPECT_EQ(first.game.Scene(), "Consent");
        first.consent().Press(ConsentButton::ManageOptions);
        // Switching off measurement alone gives a mixed answer: ads stay on, measurement is off.
        // The second launch can then tell a kept answer from one that is all on or all off.
        first.consent().Press(ConsentButton::ToggleMeasurement);
        first.consent().Press(ConsentButton::Confirm);
        // The count starts at Confirm, so the three seconds spent with the form open are not in
        // it.
        EXPECT_NEAR(first.game.SecondsUntilScene("Splash"), 1.25, 0.05);
        EXPECT_EQ(first.consent().formsShown(), 1);
    }
    // The next launch finds the answer kept: the form is loaded, not shown.
    Launch second(StoreIn(store));
    EXPECT_GE(second.game.SecondsUntilScene("Splash"), 0);
    EXPECT_EQ(second.consent().formsShown(), 0);
    EXPECT_EQ(second.consent().GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(second.consent().stored().personalisedAds);
    EXPECT_FALSE(second.consent().stored().measurement);
}

TEST(ConsentSceneTest, EveryFailureIsLoggedAndTheGameGoesOn) {
    // One way to fail and a piece of the message it must log. The offline row injects no consent
    // failure, as the lost network alone has to stop the request.
    struct Case {
        ConsentFailure failure;
        bool offline;
        const char* logged;
    };
    for (const Case& c : {Case{ConsentFailure::Update, false, "update the consent information"},
                          Case{ConsentFailure::Load, false, "load the consent form"},
                          Case{ConsentFailure::Show, false, "show the consent form"},
                          Case{ConsentFailure::None, true, "network is not reachable"}}) {
        SCOPED_TRACE(c.logged);
        testing_support::TempDir store;
        Launch launch(StoreIn(store), DebugGeography::EEA, c.failure);
        if (c.offline)
            launch.game.world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        EXPECT_GE(launch.game.SecondsUntilScene("Splash", 5), 0);
        // Exactly one line: the failure is neither swallowed nor reported twice.
        EXPECT_EQ(launch.game.Logged(c.logged), 1);
        EXPECT_EQ(launch.consent().formsShown(), 0);
    }
}

TEST(ConsentSceneTest, AFormWhoseStatusAsksNothingGoesOnToo) {
    testing_support::TempDir store;
    Launch launch(StoreIn(store));
    // The answer to the update arrives and the form is asked for; the status
    // falls back to not yet determined before the form comes.
    while (!launch.consent().IsConsentFormAvailable()) launch.game.world.Step();
    // No step lies between the loop and this call, so the status is gone before the form is
    // delivered. Going by a fixed time instead could miss that gap when the latency changes.
    launch.consent().Reset();
    EXPECT_GE(launch.game.SecondsUntilScene("Splash", 3), 0);
    EXPECT_EQ(launch.consent().formsShown(), 0);
    EXPECT_EQ(launch.game.Logged("going on without the consent form"), 1);
}

TEST(ConsentSceneTest, TheDebugRequestCarriesTheTestDeviceAndTheUnderAgeTag) {
    // The script stands alone here, attached to no object, because BuildRequest is tested on its
    // fields only. With TestCheck left as it is, both optional parts of the request stay empty.
    GDPRScript script;
    EXPECT_FALSE(script.BuildRequest().debugSettings);
    EXPECT_FALSE(script.BuildRequest().tagForUnderAgeOfConsent);

    script.TestCheck = true;
    script._debugGeography = DebugGeography::NotEEA;
    script.testDeviceHashedId = "0123456789ABCDEF0123456789ABCDEF";
    ConsentRequestParameters debug = script.BuildRequest();
    // An assertion and not an expectation, since the lines below look inside the optional.
    ASSERT_TRUE(debug.debugSettings);
    EXPECT_EQ(debug.debugSettings->debugGeography, DebugGeography::NotEEA);
    ASSERT_EQ(debug.debugSettings->testDeviceHashedIds.size(), 1u);
    EXPECT_EQ(debug.debugSettings->testDeviceHashedIds[0], "0123456789ABCDEF0123456789ABCDEF");
    // Comparing with an optional that holds false tells "tagged as not under age" from the
    // untagged request above, where the optional is empty.
    EXPECT_EQ(debug.tagForUnderAgeOfConsent, std::optional<bool>(false));
}

// The start-up scene: the notice, the ad manager's object and the next scene.
struct StartUp {
    // Takes the world from the test, so that a test can write preferences before the scene starts.
    // The panel and the ads object begin inactive; whatever is active after the one step here was
    // switched on by SceneLoader.
    explicit StartUp(FlowWorld& g) : game(g) {
        // The builder captures this and fills loader while LoadSceneNow runs, so the StartUp must
        // stay in place while the scene can still be built.
        game.world.AddScene("Splash", [this](World& w) {
            auto& made = w.Create("SceneLoader").AddComponent<SceneLoader>();
            made.time = 1;
            made.sceneName = "MainMenu";
            GameObject& panel = w.Create("PrivacyPanel");
            panel.SetActive(false);
            made.privacyPanel = panel;
            GameObject& ads = w.Create("AdsObject");
            ads.SetActive(false);
            made.adsManager = ads;
            loader = &made;
        });
        game.world.AddScene("MainMenu", [](World&) {});
        game.world.LoadSceneNow("Splash");
        game.world.Step();
    }
    // Counts on Find passing over inactive objects: a panel that exists but is switched off reads
    // as not active.
    bool Active(const char* name) { return game.world.Find(name) != nullptr; }

    FlowWorld& game;
    SceneLoader* loader = nullptr;
};

TEST(StartUpSceneTest, TheFirstLaunchWaitsOnTheNoticeAndWakesTheAdsObjectRegardless) {
    FlowWorld game;
    StartUp s(game);
    EXPECT_TRUE(s.Active("PrivacyPanel"));
    game.world.StepSeconds(1);
    EXPECT_TRUE(s.Active("AdsObject"));
    // Six seconds in all against a time of 1: the scene change hangs on the button, while the ads
    // object has not waited for it.
    game.world.StepSeconds(5);
    EXPECT_EQ(game.Scene(), "Splash");
    EXPECT_EQ(game.world.Service<Prefs>().GetInt(keys::adscount), 0);

    s.loader->PrivacyOkBtnPressed();
    EXPECT_FALSE(s.Active("PrivacyPanel"));
    EXPECT_EQ(game.world.Service<Prefs>().GetInt(keys::adscount), 1);
    // The second is counted from the press, not from the start of the scene, which is already six
    // seconds old.
    EXPECT_NEAR(game.SecondsUntilScene("MainMenu"), 1.0, 1.0 / 30);
}

TEST(StartUpSceneTest, ALaterLaunchSkipsTheNoticeAndLeavesTheKeyAlone) {
    FlowWorld game;
    // Written before StartUp is made, because its constructor loads the scene and takes the first
    // step. The value is 2 so that a loader that wrote 1 again would be caught by the last check.
    game.world.Service<Prefs>().SetInt(keys::adscount, 2);  // any non-zero value counts as accepted
    StartUp s(game);
    EXPECT_FALSE(s.Active("PrivacyPanel"));
    EXPECT_NEAR(game.SecondsUntilScene("MainMenu"), 1.0, 1.0 / 30);
    EXPECT_EQ(game.world.Service<Prefs>().GetInt(keys::adscount), 2);
}

}  // namespace
