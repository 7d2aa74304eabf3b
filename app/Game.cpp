#include "app/Game.h"

#include <cstdio>

#include "content/Game.h"
#include "platform/backend/headless/VibrationCue.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Clock.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/review/ReviewSimulator.h"

namespace app {
namespace {

// The simulated consent and review services: their failures from the
// command line, and what they remember (the consent answer, a submitted
// review) kept beside the preferences.
void ConfigureServices(engine::World& world, const Options& o) {
    auto& consent = world.Service<engine::ConsentSimulator>();
    consent.settings.geography = engine::ParseConsentGeography(o.consentRegion).value_or(engine::DebugGeography::EEA);
    consent.settings.failure = engine::ParseConsentFailure(o.consentError).value_or(engine::ConsentFailure::None);
    const std::filesystem::path data = o.dataDir.empty() ? engine::DataDirectory::Default()
                                                         : std::filesystem::path(o.dataDir);
    consent.SetStorePath(data / "consent");
    auto& review = world.Service<engine::ReviewSimulator>();
    review.settings.failure = engine::ParseReviewFailure(o.reviewError).value_or(engine::ReviewFailure::None);
    review.SetStorePath(data / "review");
}

}  // namespace

std::unique_ptr<engine::World> MakeGame(const Options& o, int screenWidth, int screenHeight, float dpi,
                                        std::string* refusal) {
    auto world = std::make_unique<engine::World>(o.seed);
    engine::Screen& screen = world->screen();
    screen.width = screenWidth;
    screen.height = screenHeight;
    screen.dpi = dpi;
    screen.safeArea = o.safeArea.value_or(engine::Rect{0, 0, float(screenWidth), float(screenHeight)});

    world->Service<engine::Prefs>().Configure(o.dataDir);
    auto& application = world->Service<engine::Application>();
    if (o.offline) application.SetInternetReachability(engine::NetworkReachability::NotReachable);
    if (!o.clock.empty()) {
        // Starts the local clock at the given time and lets it run on.
        auto at = engine::DateTime::Parse(o.clock);
        if (at) world->Service<engine::Clock>().SetOffset(*at - engine::Clock::SystemNow());
        else
            engine::Log::Warning("--clock: cannot read '" + o.clock + "'; using the system clock");
    }

    engine::InstallVibrationCue(*world);
    ConfigureServices(*world, o);

    auto answer = [](AdFill f) {
        switch (f) {
            case AdFill::Fill: return engine::AdAnswer::Fill;
            case AdFill::NoFill: return engine::AdAnswer::NoFill;
            case AdFill::Fail: return engine::AdAnswer::Fail;
            case AdFill::Unreachable: return engine::AdAnswer::Unreachable;
        }
        return engine::AdAnswer::Fill;
    };
    auto& ads = world->Service<engine::AdSimulator>();
    ads.SetAnswer(engine::AdNetworkId::Primary, answer(o.ads));
    ads.SetAnswer(engine::AdNetworkId::Secondary, answer(o.adsSecondary));
    ads.fullScreenCapSeconds = o.adsCapSeconds;

    content::GameStart start;
    start.scene = o.scene;
    start.caseIndex = o.caseIndex;
    if (std::string refused = content::InstallGame(*world, start); !refused.empty()) {
        std::fprintf(stderr, "phonecase: %s\n", refused.c_str());
        if (refusal) *refusal = refused;
        return nullptr;
    }
    return world;
}

}  // namespace app
