// The headless bot that plays one whole decoration through pointer input,
// as a person would: it cleans, glues and dries the case, paints a solid
// colour, a glitter and a mixed colour, burns a pattern in with the laser,
// lays a texture, adds and handles three stickers, hangs a charm, watches
// the show, presses done and declines the offer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace engine {
class World;
}

namespace content {

// The case the bot chooses on the case selection screen unless told another.
inline constexpr int kAutoplayCase = 2;

// The case a run with this seed chooses: seeds spread the runs over the
// whole catalogue.
int AutoplayCaseFor(uint64_t seed);

struct AutoplayOptions {
    std::string screenshotsDir{};   // a PNG after each stage when set
    int caseIndex = kAutoplayCase;  // chosen on the case selection screen (the whole route only)
    // Before painting, buy one coin-locked item when the balance pays for
    // it (the crash test kills during purchases).
    bool buyLockedItem = false;
    // Plays with one finger (touches only) instead of the mouse; the game
    // then paints through the engine's first-finger mapping.
    bool finger = false;
    // Where the finger's touches go; unset, straight into the engine's
    // input (the browser sends them through the page's pointer events).
    std::function<void(int fingerId, engine::TouchPhase phase, engine::Vector2 screen)> touchSink = nullptr;
};

// What a paint stage left on its canvas: pixels revealed under the finger
// (or the tool it carries).
struct PaintedStage {
    std::string stage;  // "glue", "solid", "glitter", "mixed"
    int64_t pixels = 0;
};

struct AutoplayResult {
    bool reachedEnd = false;
    int coinsCredited = 0;  // balance after minus balance before, plus what was spent
    int coinsSpent = 0;     // on a coin-locked item
    int balance = 0;
    bool saved = false;  // the preferences, balance included, reached the disk
    uint64_t frames = 0;
    double gameSeconds = 0;
    int screenshots = 0;
    double medianFrameMs = 0;  // wall time of a frame (update and compose)
    double slowestFrameMs = 0;
    double percentile99FrameMs = 0;
    double meanFrameMs = 0;
    bool wholeRoute = false;  // started before the gameplay scene: every screen, and back to the menu
    bool backAtMenu = false;
    int adverts = 0;    // full-screen adverts met on the way and closed
    int caseIndex = 0;  // the case decorated
    std::vector<PaintedStage> painted;
    std::string failure;  // the stage and what went wrong
    std::string Summary() const;
    // "autoplay painted: glue 1234, solid 5678, ..." (none: "nothing").
    std::string PaintedSummary() const;
};

// Plays in the world as it is. In the gameplay scene: one decoration. On any
// other screen of the game: every screen from there to a case (options.caseIndex),
// the decoration, and back to the main menu. A build without the screens
// before the gameplay scene loads it first.
AutoplayResult PlayDecoration(engine::World& world, const AutoplayOptions& options);

// 0 only when the game reached the end with the expected coins credited and
// the balance saved; 1 otherwise.
int AutoplayExitCode(const AutoplayResult& result);

// Plays, prints the one-line summary and returns the process exit code.
int RunAutoplay(engine::World& world, const AutoplayOptions& options);

// The coins one fully decorated case pays when the offer is declined.
inline constexpr int kDecorationReward = 200;

}  // namespace content
