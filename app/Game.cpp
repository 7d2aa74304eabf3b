/*
 * Turns parsed options into a running World, or into a refusal with a reason and an exit code.
 * MakeGame() first takes the data directory's lock, then creates the World, sets its screen,
 * preferences, clock and simulated services, and installs the content last so that it starts on a
 * configured World. The lock moves into the preferences service, which ties its life to the World.
 */
#include "app/Game.h"

#include <cstdio>

#include "content/Game.h"
#include "content/art/kit/ArtCache.h"
#include "platform/backend/headless/VibrationCue.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Clock.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/DataDirectoryLock.h"
#include "platform/notice/SaveNotice.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/review/ReviewSimulator.h"

namespace app {
namespace {

// The simulated consent and review services: their failures from the
// command line, and what they remember (the consent answer, a submitted
// review) kept beside the preferences.
void ConfigureServices(engine::World& world, const Options& o, const std::filesystem::path& data) {
    // The option texts are parsed again here, having been checked by ParseOptions(); value_or
    // covers a text that does not parse. Both services store their state under the same data
    // directory as the preferences, so a separate --data-dir gives a run its own answers.
    auto& consent = world.Service<engine::ConsentSimulator>();
    consent.settings.geography = engine::ParseConsentGeography(o.consentRegion).value_or(engine::DebugGeography::EEA);
    consent.settings.failure = engine::ParseConsentFailure(o.consentError).value_or(engine::ConsentFailure::None);
    consent.SetStorePath(data / "consent");
    auto& review = world.Service<engine::ReviewSimulator>();
    review.settings.failure = engine::ParseReviewFailure(o.reviewError).value_or(engine::ReviewFailure::None);
    review.SetStorePath(data / "review");
#ifndef __EMSCRIPTEN__
    // The browser's files live in memory: kept pictures there would only cost memory.
    content::art::SetArtCacheFolder(o.noArtCache ? std::filesystem::path() : data / "cache");
#endif
}

}  // namespace

std::unique_ptr<engine::World> MakeGame(const Options& o, int screenWidth, int screenHeight, float dpi,
                                        std::string* refusal, int* exitCode) {
    // Both out parameters may be null. The null World returned here is the caller's sign to stop,
    // so each refusal goes through this one place to keep the printed reason, the text and the
    // code together.
    auto refuse = [&](const std::string& why, int code) -> std::unique_ptr<engine::World> {
        std::fprintf(stderr, "phonecase: %s\n", why.c_str());
        if (refusal) *refusal = why;
        if (exitCode) *exitCode = code;
        return nullptr;
    };
    // Before anything reads or tidies the directory: one game writes there.
    const std::filesystem::path data = o.dataDir.empty() ? engine::DataDirectory::Default()
                                                         : std::filesystem::path(o.dataDir);
    engine::DataDirectoryLock::Taken lock = engine::DataDirectoryLock::Take(data);
    // A busy lock ends the start, because another game is writing there; a lock that cannot be had
    // at all costs a warning and the game runs on without it.
    if (lock.outcome == engine::DataDirectoryLock::Outcome::Busy) return refuse(lock.message, kExitDataDirectoryBusy);
    if (lock.outcome == engine::DataDirectoryLock::Outcome::Unavailable)
        engine::Log::Warning("Running without the data directory's lock: " + lock.message);

    auto world = std::make_unique<engine::World>(o.seed);
    engine::Screen& screen = world->screen();
    screen.width = screenWidth;
    screen.height = screenHeight;
    screen.dpi = dpi;
    // Without --safe-area the whole screen counts as safe.
    screen.safeArea = o.safeArea.value_or(engine::Rect{0, 0, float(screenWidth), float(screenHeight)});

    auto& prefs = world->Service<engine::Prefs>();
    prefs.Configure(data);
    // From here the World owns the lock, so a refusal further down releases it when the World is
    // destroyed.
    prefs.HoldLock(std::move(lock.lock));
    auto& application = world->Service<engine::Application>();
    if (o.offline) application.SetInternetReachability(engine::NetworkReachability::NotReachable);
    if (!o.clock.empty()) {
        // Starts the local clock at the given time and lets it run on.
        auto at = engine::DateTime::Parse(o.clock);
        // The offset is the wanted time minus the present one: asking for 10:00 when the system
        // says 09:00 stores plus one hour, and the clock keeps running from there.
        if (at) world->Service<engine::Clock>().SetOffset(*at - engine::Clock::SystemNow());
        else
            engine::Log::Warning("--clock: cannot read '" + o.clock + "'; using the system clock");
    }

    engine::InstallVibrationCue(*world);
    ConfigureServices(*world, o, data);

    auto answer = [](AdFill f) {
        switch (f) {
            case AdFill::Fill: return engine::AdAnswer::Fill;
            case AdFill::NoFill: return engine::AdAnswer::NoFill;
            case AdFill::Fail: return engine::AdAnswer::Fail;
            case AdFill::Unreachable: return engine::AdAnswer::Unreachable;
        }
        // Reached only by a value outside the enumerators.
        return engine::AdAnswer::Fill;
    };
    auto& ads = world->Service<engine::AdSimulator>();
    ads.SetAnswer(engine::AdNetworkId::Primary, answer(o.ads));
    ads.SetAnswer(engine::AdNetworkId::Secondary, answer(o.adsSecondary));
    ads.fullScreenCapSeconds = o.adsCapSeconds;

    content::GameStart start;
    start.scene = o.scene;
    start.caseIndex = o.caseIndex;
    // An empty string means the content was installed; other text is the reason for the refusal,
    // returned with code 2.
    if (std::string refused = content::InstallGame(*world, start); !refused.empty())
        return refuse(refused, kExitRefusedStart);
    // Over every scene, after the engine's own services are made.
    world->Service<engine::SaveNotice>();
    world->Service<engine::RenderSystem>().renderGroups = !o.noRenderGroups;
    return world;
}

}  // namespace app
