// The headless front end: the same frames at a fixed 60 Hz step, without a
// display. Writes screenshots, runs the automation interface or the autoplay
// bot.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/FrameTimes.h"
#include "app/Game.h"
#include "content/Autoplay.h"
#include "flow/keys/SceneNames.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/backend/headless/Automation.h"
#include "platform/backend/headless/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/render/RenderSystem.h"

namespace app {
namespace {

// One second of game time at the fixed 60 Hz step.
constexpr int kDefaultFrames = 60;

// How one decoration by the bot went, for the automation's `autoplay`.
std::string DecorationJson(const content::AutoplayResult& r) {
    using namespace engine::json;
    // The object is put together by hand, so the keys and commas are literal text; the failure
    // goes through Quote() because it is free text.
    return "{\"reachedEnd\":" + Bool(r.reachedEnd) + ",\"credited\":" + Number(r.coinsCredited) +
           ",\"spent\":" + Number(r.coinsSpent) + ",\"balance\":" + Number(r.balance) + ",\"saved\":" + Bool(r.saved) +
           ",\"frames\":" + Number(static_cast<double>(r.frames)) + ",\"wholeRoute\":" + Bool(r.wholeRoute) +
           ",\"backAtMenu\":" + Bool(r.backAtMenu) + ",\"adverts\":" + Number(r.adverts) +
           ",\"case\":" + Number(r.caseIndex) +
           ",\"failure\":" + Quote(r.failure) + "}";
}

// Answers one line on stdout for each command line on stdin until a quit is requested or the input
// ends. The decoration hook carries its own round counter from call to call, hence the mutable
// lambda.
int RunAutomation(engine::World& world, uint64_t seed, bool finger) {
    engine::Automation::Hooks hooks;
    hooks.playDecoration = [&world, seed, finger, round = uint64_t{0}](bool buy) mutable {
        // Each round decorates a fresh case, not the one finished before; the
        // route picks the next case of the catalogue each round.
        if (world.activeScene().name == scenes::GamePlayScene) world.LoadSceneNow(scenes::GamePlayScene);
        // With seed 7 the first round asks for the case of 7 and the next for that of 8, so a run
        // repeats with the same seed.
        return DecorationJson(content::PlayDecoration(world, {.screenshotsDir = {},
                                                              .caseIndex = content::AutoplayCaseFor(seed + round++),
                                                              .buyLockedItem = buy,
                                                              .finger = finger}));
    };
    engine::Automation automation(world, hooks);
    std::string line;
    // The quit test comes first so that no further line is awaited after a quit command. std::endl
    // flushes each answer, which a program waiting at the other end of a pipe relies on.
    while (!automation.quitRequested() && std::getline(std::cin, line)) {
        std::cout << automation.Execute(line) << std::endl;
    }
    return 0;
}

}  // namespace

// Sets up capture and timing before the first frame, runs one of three modes, then writes the
// outputs. Automation is tested first and so wins over autoplay when both are given.
int RunHeadless(const Options& o) {
    int refused = kExitRefusedStart;
    auto world = MakeGame(o, o.screenWidth, o.screenHeight, o.dpi, nullptr, &refused);
    if (!world) return refused;
    auto& recorder = world->Service<engine::AudioRecorder>();
    if (!o.audioOut.empty()) recorder.StartCapture();
    // The timer is made after MakeGame() so that it follows the game's own systems, and only when
    // asked for.
    FrameTimes* times = o.frameTimes ? &world->Service<FrameTimes>() : nullptr;
    if (times && o.slowestFrames > 0) times->KeepContext();

    int code = 0;
    if (o.automation) {
        code = RunAutomation(*world, o.seed, o.autoplayFinger);
    } else if (o.autoplay) {
        content::AutoplayOptions ap;
        ap.screenshotsDir = o.screenshotsDir;
        ap.caseIndex = content::AutoplayCaseFor(o.seed);
        ap.finger = o.autoplayFinger;
        code = content::RunAutoplay(*world, ap);
    } else {
        // A negative count means none was given; 0 is a real request and steps nothing.
        int frames = o.frames >= 0 ? o.frames : kDefaultFrames;
        auto& app = world->Service<engine::Application>();
        for (int i = 0; i < frames && !app.quitRequested(); ++i) world->Step();
    }

    if (times) {
        std::puts(times->Summary().c_str());
        for (const std::string& slow : times->Slowest(static_cast<size_t>(o.slowestFrames)))
            std::printf("  %s\n", slow.c_str());
    }
    if (!o.screenshot.empty()) {
        auto& render = world->Service<engine::RenderSystem>();
        // With no frame stepped nothing has been drawn yet, so one picture is rendered for the
        // file.
        if (world->time().frameCount == 0) render.Render();
        // A failed write gives code 1 but leaves an earlier nonzero code from the run in place.
        if (!render.framebuffer().SavePng(o.screenshot)) code = code ? code : 1;
    }
    if (!o.audioOut.empty() && !recorder.WriteWav(o.audioOut)) code = code ? code : 1;
    return code;
}

}  // namespace app
