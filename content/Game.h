// The game's content entry point: registers the scenes in build order with
// the art and sounds they use, and picks the first scene.
#pragma once
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace content {

struct GameStart {
    std::string scene;             // empty: the first scene of the build list
    std::optional<int> caseIndex;  // stored as the chosen case before the scene starts
};

// Returns why the game cannot start (a scene or a case it does not have), or
// nothing when it started; a refused start stores nothing.
std::string InstallGame(engine::World& world, const GameStart& start);

// The window's F3 key: the simulated ad networks fill, then do not fill, then
// fail; the new mode is written on screen for a moment.
void CycleAdFill(engine::World& world);

// The window's F4 key: asks the ad manager for a rewarded advert, as a reward
// button does, so that the advert screens can be tried by hand.
void AskForRewardedAdvert(engine::World& world);

}  // namespace content
