// phonecase in the browser: main() makes the game for the page's canvas and
// hands the frames to the browser's animation loop; the page script calls the
// exported functions below for input, size changes and audio.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameTimes.h"
#include "app/Options.h"
#include "app/web/WebFrontEnd.h"
#include "app/web/WebPage.h"
#include "content/Autoplay.h"
#include "platform/backend/headless/Automation.h"
#include "platform/core/Log.h"

using app::web::WebFrontEnd;

namespace {

std::unique_ptr<WebFrontEnd> game;
// Only with ?automation: the page's own script (or its tests) may then
// inspect and drive the game with the automation commands.
std::unique_ptr<engine::Automation> automation;
std::string automationAnswer;
bool autoplayPending = false;
bool autoplayFinger = false;
double lastFrameMs = 0;

void RunAutoplay() {
    // The bot plays at the fixed step, frame after frame without waiting for
    // the screen; the page shows the result when it is done.
    auto& times = game->frameTimes();
    times.Clear();
    content::AutoplayOptions options;
    if (autoplayFinger) {
        // ?autoplay&finger: the bot's finger goes through the page's pointer
        // events, the way a finger on the canvas reaches the game.
        options.finger = true;
        options.touchSink = [](int id, engine::TouchPhase phase, engine::Vector2 at) {
            game->TouchThroughPage(id, phase, at);
        };
    }
    content::AutoplayResult result = content::PlayDecoration(game->world(), options);
    std::string frames = times.Summary();
    std::puts(result.Summary().c_str());
    std::puts(result.PaintedSummary().c_str());
    std::puts(frames.c_str());
    app::web::WebPage::Report(result.Summary());
    app::web::WebPage::Report(result.PaintedSummary());
    app::web::WebPage::Report(frames);
}

void AnimationFrame() {
    if (!game->stepping()) {
        // Hidden: nothing steps, and the time away is not one long frame.
        lastFrameMs = 0;
        return;
    }
    double now = emscripten_get_now();
    double seconds = lastFrameMs > 0 ? (now - lastFrameMs) / 1000.0 : 1.0 / 60.0;
    lastFrameMs = now;
    if (autoplayPending) {
        // The first frame is on screen by now.
        autoplayPending = false;
        RunAutoplay();
        lastFrameMs = emscripten_get_now();
        seconds = 1.0 / 60.0;
    }
    game->Frame(seconds);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void phonecase_pointer(int id, int isMouse, int button, int phase, float x, float y) {
    if (game) game->Pointer(id, isMouse != 0, button, static_cast<WebFrontEnd::PointerPhase>(phase), x, y);
}

EMSCRIPTEN_KEEPALIVE void phonecase_key(const char* name, int down) {
    if (game) game->Key(name, down != 0);
}

EMSCRIPTEN_KEEPALIVE void phonecase_resize(int width, int height, float pixelRatio) {
    if (game && width > 0 && height > 0) game->Resize(width, height, pixelRatio);
}

EMSCRIPTEN_KEEPALIVE void phonecase_safe_area(float left, float top, float right, float bottom) {
    if (game) game->SafeAreaInsets(left, top, right, bottom);
}

EMSCRIPTEN_KEEPALIVE void phonecase_visibility(int visible) {
    if (game) game->Visibility(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void phonecase_focus(int focused) {
    if (game) game->Focus(focused != 0);
}

// Interleaved stereo floats; valid until the next call.
EMSCRIPTEN_KEEPALIVE const float* phonecase_mix_audio(int frames) {
    return game && frames > 0 ? game->MixAudio(frames) : nullptr;
}

// Frame times of the frames played so far: p in [0, 1], in milliseconds.
EMSCRIPTEN_KEEPALIVE double phonecase_frame_time(double p) { return game ? game->frameTimes().Percentile(p) : 0; }

EMSCRIPTEN_KEEPALIVE double phonecase_present_time(double p) { return game ? game->presentTimes().Percentile(p) : 0; }

// One automation command (docs/automation.md); null when automation is off.
EMSCRIPTEN_KEEPALIVE const char* phonecase_automation(const char* line) {
    if (!automation || !line) return nullptr;
    automationAnswer = automation->Execute(line);
    return automationAnswer.c_str();
}

// Frames stepped so far (none while the page is hidden).
EMSCRIPTEN_KEEPALIVE double phonecase_frame_count() {
    return game ? static_cast<double>(game->world().time().frameCount) : 0;
}

EMSCRIPTEN_KEEPALIVE void phonecase_clear_frame_times() {
    if (game) game->frameTimes().Clear();
}

}  // extern "C"

// argv: the options the page took from its address (web/page.js keeps to
// a short list), then the canvas's width, height and pixel ratio.
int main(int argc, char** argv) {
    // Each log line to the console at its own level (stderr would make every
    // one a warning).
    engine::Log::SetStderr(false);
    engine::Log::AddSink([](const engine::LogLine& line) {
        std::string text = "[" + std::string(engine::ToString(line.level)) + "] " + line.text;
        if (!line.context.empty()) text += " (" + line.context + ")";
        app::web::WebPage::Console(static_cast<int>(line.level), text);
    });
    if (argc < 4) {
        std::fputs("phonecase: the page passes the canvas size\n", stderr);
        return 2;
    }
    std::vector<std::string> args(argv + 1, argv + argc - 3);
    int width = std::atoi(argv[argc - 3]);
    int height = std::atoi(argv[argc - 2]);
    float ratio = static_cast<float>(std::atof(argv[argc - 1]));
    bool autoplay = false, automated = false;
    for (const std::string& a : args) {
        autoplay = autoplay || a == "--autoplay";
        automated = automated || a == "--automation";
    }
    // The option parser allows the bot and automation only without a window;
    // the page is neither, and runs them in place.
    if (autoplay || automated) args.insert(args.begin(), "--headless");
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty() || width < 16 || height < 16) {
        std::fprintf(stderr, "phonecase: %s\n", parsed.error.empty() ? "bad canvas size" : parsed.error.c_str());
        app::web::WebPage::Report("phonecase: " +
                                  (parsed.error.empty() ? std::string("bad canvas size") : parsed.error));
        return 2;
    }
    parsed.options.dataDir = "/data";
    game = std::make_unique<WebFrontEnd>(parsed.options, width, height, ratio);
    if (automated) automation = std::make_unique<engine::Automation>(game->world(), engine::Automation::Hooks{});
    autoplayPending = autoplay;
    autoplayFinger = parsed.options.autoplayFinger;
    emscripten_set_main_loop(AnimationFrame, 0, false);
    return 0;
}
