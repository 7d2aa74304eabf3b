// The consent simulator: the status by geography, the kept answer, a damaged
// store, the form's single show and its pages.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/consent/ConsentFormOverlay.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// One launch of the game: a world with its own simulator, answering from the given store. Two of
// these on the same path stand for two launches that share a kept answer.
struct Sdk {
    explicit Sdk(const std::filesystem::path& store, DebugGeography where = DebugGeography::EEA) {
        sim.settings = {.geography = where, .latency = 0};
        sim.SetStorePath(store);
    }
    // Runs the update and returns its error.
    std::optional<FormError> Update(ConsentRequestParameters request = {}) {
        // The outer optional tells whether the callback ran, the inner one carries its error.
        // Without the two levels, "no answer yet" and "answered without an error" would look the
        // same.
        std::optional<std::optional<FormError>> got;
        sim.Update(request, [&](std::optional<FormError> e) { got = e; });
        // The callback holds a reference to a local, so the answer has to arrive within these
        // frames, before the function returns.
        world.Step(2);
        EXPECT_TRUE(got) << "no answer";
        return got ? *got : std::nullopt;
    }
    std::shared_ptr<ConsentForm> Load() {
        std::shared_ptr<ConsentForm> form;
        // The error is dropped here; a caller sees a failed load as a null form.
        sim.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = f; });
        world.Step(2);
        return form;
    }
    World world;
    // Must stay below `world`: members are initialised in the order they are declared, and this
    // one asks the world for the service.
    ConsentSimulator& sim = world.Service<ConsentSimulator>();
};

TEST(ConsentSimulatorTest, TheGeographyDecidesAndADebugGeographyOverridesIt) {
    testing_support::TempDir dir;
    Sdk inside(dir.path() / "c");
    EXPECT_EQ(inside.sim.GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(inside.Update());
    EXPECT_EQ(inside.sim.GetConsentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(inside.sim.IsConsentFormAvailable());

    ConsentRequestParameters outside;
    // The simulator's own setting still says EEA, so a NotRequired status can only come from the
    // geography in the request.
    outside.debugSettings = ConsentDebugSettings{.debugGeography = DebugGeography::NotEEA, .testDeviceHashedIds = {}};
    EXPECT_FALSE(inside.Update(outside));
    EXPECT_EQ(inside.sim.GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(inside.sim.IsConsentFormAvailable());
    // A null form: there is nothing to load once consent is not required.
    EXPECT_FALSE(inside.Load());
}

TEST(ConsentSimulatorTest, TheAnswerIsKeptForTheNextLaunchAndResetForgetsIt) {
    testing_support::TempDir dir;
    {
        // The inner scope ends this launch before the next one begins, so the second can know the
        // answer only through the store.
        Sdk first(dir.path() / "c");
        first.Update();
        auto form = first.Load();
        ASSERT_TRUE(form);
        bool dismissed = false;
        // Becomes true only if the callback comes and brings no error.
        form->Show([&](std::optional<FormError> e) { dismissed = !e; });
        EXPECT_EQ(first.sim.page(), ConsentPage::Main);
        first.sim.Press(ConsentButton::Confirm);  // not on the first page
        EXPECT_EQ(first.sim.page(), ConsentPage::Main);
        first.sim.Press(ConsentButton::DoNotConsent);
        first.world.Step(2);
        EXPECT_TRUE(dismissed);
        // A loaded form shows once.
        std::optional<FormError> again;
        // The error must be set by the callback, so this checks both that the second show is
        // answered and that it is refused.
        form->Show([&](std::optional<FormError> e) { again = e; });
        first.world.Step(2);
        EXPECT_TRUE(again);
    }
    Sdk second(dir.path() / "c");
    second.Update();
    EXPECT_EQ(second.sim.GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(second.sim.stored().personalisedAds);
    // `second` is still alive when `third` opens the same path, so the reset has to reach the
    // store at once and not when the simulator is destroyed.
    second.sim.Reset();

    Sdk third(dir.path() / "c");
    third.Update();
    EXPECT_EQ(third.sim.GetConsentStatus(), ConsentStatus::Required);
}

TEST(ConsentSimulatorTest, ADamagedStoreIsReportedAndTheFormAskedAgain) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "c") << "\x01garbage\nanswered=7\n";
    // The capture starts before the simulator gets its path, so a warning given while the store is
    // read is caught too.
    LogCapture log;
    Sdk sdk(dir.path() / "c");
    sdk.Update();
    // The `answered=7` line must not count as an answer, or the player would never see the form.
    EXPECT_EQ(sdk.sim.GetConsentStatus(), ConsentStatus::Required);
    bool warned = false;
    for (auto& l : log.lines())
        warned = warned || (l.level == LogLevel::Warning && l.text.find("not a consent store") != std::string::npos);
    EXPECT_TRUE(warned);
}

}  // namespace

namespace {

Vector2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

TEST(ConsentSimulatorTest, TheDrawnFormAnswersClicksOnItsButtons) {
    Sdk sdk({});
    // The same size is passed to `Buttons` below; if the two differed, the computed boxes would
    // not match the drawn form.
    sdk.world.screen().width = 1080;
    sdk.world.screen().height = 1920;
    sdk.Update();
    auto form = sdk.Load();
    ASSERT_TRUE(form);
    form->Show([](std::optional<FormError>) {});
    auto& overlays = sdk.world.Service<SdkOverlays>();
    ASSERT_TRUE(overlays.anyOpen());
    // Takes the click point from the form's own layout, so the test survives a moved button. A
    // button missing from the page fails the test and yields the point (0, 0).
    auto at = [&](ConsentPage page, ConsentButton which) {
        for (auto& [button, box] : ConsentFormOverlay::Buttons(page, 1080, 1920))
            if (button == which) return Centre(box);
        ADD_FAILURE() << "no such button";
        return Vector2{};
    };
    overlays.Click(at(ConsentPage::Main, ConsentButton::ManageOptions));
    sdk.world.Step();
    EXPECT_EQ(sdk.sim.page(), ConsentPage::Manage);
    overlays.Click(at(ConsentPage::Manage, ConsentButton::TogglePersonalisedAds));
    sdk.world.Step();
    // One toggle gives false, so the draft starts with the choice switched on.
    EXPECT_FALSE(sdk.sim.draft().personalisedAds);
    overlays.Click(at(ConsentPage::Manage, ConsentButton::Confirm));
    sdk.world.Step(2);
    EXPECT_FALSE(overlays.anyOpen());
    EXPECT_TRUE(sdk.sim.stored().answered);
    EXPECT_FALSE(sdk.sim.stored().personalisedAds);
    // Measurement was not toggled, so it is stored as it stood in the draft: confirming must not
    // carry one refusal over to the other choices.
    EXPECT_TRUE(sdk.sim.stored().measurement);
}

}  // namespace
