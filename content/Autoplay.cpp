/*
 * Plays one decoration with a scripted hand and turns the run into a verdict, figures and an exit
 * code. PlayDecoration notes the balance and the clock, lets the route walk to the gameplay scene
 * when the run starts elsewhere, hands over to the stages, then walks back to the menu. Route and
 * stages drive the same hand, so one failure text and one list of frame times serve both. The
 * verdict is worked out after play stops, whether or not it succeeded.
 */
#include "content/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "content/GameData.h"
#include "content/art/Art.h"
#include "content/autoplay/AutoplayHand.h"
#include "content/autoplay/AutoplayRoute.h"
#include "content/autoplay/AutoplayStages.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "flow/keys/PrefKeys.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"

namespace content {

// The remainder is taken unsigned, before the cast to int, so even a seed above the int range
// lands in 0 to kCaseCount - 1: with 12 cases, seed 26 gives case 2.
int AutoplayCaseFor(uint64_t seed) { return static_cast<int>(seed % static_cast<uint64_t>(kCaseCount)); }

// The payout must match exactly: 199 or 400 coins fail just as a missed end or a failed save does.
int AutoplayExitCode(const AutoplayResult& result) {
    return result.reachedEnd && result.coinsCredited == kDecorationReward && result.saved ? 0 : 1;
}

// Success is judged by AutoplayExitCode, so the text and the exit code cannot disagree. A line too
// long for the buffer is cut short.
std::string AutoplayResult::Summary() const {
    char line[512];
    if (AutoplayExitCode(*this) == 0) {
        std::snprintf(
            line, sizeof line,
            "autoplay: decorated a case (%d, %s)%s in %llu frames (%.1f s of play, median frame %.2f ms): "
            "+%d coins, balance %d, %d screenshots",
            caseIndex, CaseName(caseIndex).c_str(), wholeRoute ? " from the first screen back to the menu" : "",
            static_cast<unsigned long long>(frames), gameSeconds, medianFrameMs, coinsCredited, balance, screenshots);
    } else {
        std::snprintf(line, sizeof line, "autoplay: FAILED after %llu frames: %s (coins +%d, expected +%d)",
                      static_cast<unsigned long long>(frames),
                      failure.empty() ? "the game did not reach its end" : failure.c_str(), coinsCredited,
                      kDecorationReward);
    }
    return line;
}

std::string AutoplayResult::PaintedSummary() const {
    std::string line = "autoplay painted:";
    for (size_t i = 0; i < painted.size(); ++i)
        line += (i ? ", " : " ") + painted[i].stage + " " + std::to_string(painted[i].pixels);
    return painted.empty() ? line + " nothing" : line;
}

AutoplayResult PlayDecoration(engine::World& world, const AutoplayOptions& options) {
    AutoplayResult result;
    if (world.SceneIndex(scenes::GamePlayScene) < 0) {
        result.failure = "this build has no GamePlayScene";
        return result;
    }
    // From any screen but the gameplay scene the bot goes the player's way:
    // through every screen to a case, and back to the menu at the end.
    const bool wholeRoute = world.activeScene().name != scenes::GamePlayScene && world.SceneIndex(scenes::Consent) >= 0;
    if (!wholeRoute && world.activeScene().name != scenes::GamePlayScene) world.LoadSceneNow(scenes::GamePlayScene);
    auto& prefs = world.Service<engine::Prefs>();
    const int before = prefs.GetInt(keys::CoinsEarned);
    const uint64_t startFrame = world.time().frameCount;
    const double startTime = world.time().time;

    engine::LogCapture log;
    autoplay::AutoplayHand hand(world, options.finger, options.touchSink);
    std::filesystem::path dir = options.screenshotsDir;
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) engine::Log::Warning("autoplay: cannot make " + dir.string() + ": " + ec.message());
    }
    // Without a directory this does nothing. A picture that cannot be written costs a warning, not
    // the run, and only written ones are counted.
    auto snapshot = [&](const std::string& shot) {
        if (dir.empty()) return;
        auto& render = world.Service<engine::RenderSystem>();
        if (render.framebuffer().SavePng((dir / (shot + ".png")).string())) ++result.screenshots;
        else
            engine::Log::Warning("autoplay: could not write the screenshot " + shot);
    };
    autoplay::AutoplayStages stages(hand, snapshot);
    stages.buyLockedItem = options.buyLockedItem;
    autoplay::AutoplayRoute route(hand, snapshot);
    // The first frame: every component starts.
    hand.Frames(1);
    // Remembers who was in control when play stopped, so that the failure names the stage of the
    // route or of the decoration.
    bool inRoute = wholeRoute;
    bool played = !wholeRoute || route.ToGameplay(options.caseIndex);
    if (played) {
        inRoute = false;
        // Read from the world, since options.caseIndex has no effect when the run starts in the
        // gameplay scene.
        result.caseIndex = ChosenCase(world);
        hand.Frames(1);
        played = stages.PlayAll();
    }
    if (played && wholeRoute) {
        inRoute = true;
        played = route.BackToMenu();
    }
    result.painted = stages.painted();
    result.wholeRoute = wholeRoute;
    result.adverts = route.advertsClosed();
    result.backAtMenu = wholeRoute && played && world.activeScene().name == scenes::MainMenu;

    result.frames = world.time().frameCount - startFrame;
    std::vector<double> frames = hand.frameSeconds();
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        // An even count takes the upper middle: 200 sorted frames give index 100 for the median
        // and 198 for the 99th percentile.
        result.medianFrameMs = frames[frames.size() / 2] * 1000;
        result.slowestFrameMs = frames.back() * 1000;
        result.percentile99FrameMs = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1000;
        double sum = 0;
        for (double f : frames) sum += f;
        result.meanFrameMs = sum / double(frames.size()) * 1000;
    }
    result.gameSeconds = world.time().time - startTime;
    result.balance = prefs.GetInt(keys::CoinsEarned);
    result.coinsSpent = stages.coinsSpent();
    // What was spent is added back so that a purchase does not hide the reward: from 500 coins,
    // 300 spent and 200 earned leave 400, and 400 - 500 + 300 gives 200.
    result.coinsCredited = result.balance - before + result.coinsSpent;
    // Coins that never reach the disk are lost at the next start.
    result.saved = prefs.Save();
    // The end of the show is known only by this logged text; if the message changes, runs fail
    // although they played through.
    const bool showEnded = log.Contains("Complete Case");
    result.reachedEnd = played && showEnded && (!wholeRoute || result.backAtMenu);
    if (!played) result.failure = (inRoute ? route.stage() : stages.stage()) + ": " + hand.failure();
    else if (!showEnded)
        result.failure = "the final show never completed";
    else if (!result.saved)
        result.failure = "the preferences could not be saved, so the coins are not kept";
    return result;
}

int RunAutoplay(engine::World& world, const AutoplayOptions& options) {
    AutoplayResult result = PlayDecoration(world, options);
    std::printf("%s\n%s\n", result.Summary().c_str(), result.PaintedSummary().c_str());
    std::fflush(stdout);
    return AutoplayExitCode(result);
}

}  // namespace content
