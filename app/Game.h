// Builds the game's World from the command line: screen, data directory,
// device state, then the content (art, sounds, scenes) and the first scene.
#pragma once
#include <memory>
#include <string>

#include "app/Options.h"
#include "platform/core/World.h"

namespace app {

// Null when the game cannot start with these options (a scene or a case it
// does not have): the reason is printed, and given in `refusal` when asked.
std::unique_ptr<engine::World> MakeGame(const Options& options, int screenWidth, int screenHeight, float dpi,
                                        std::string* refusal = nullptr);

// The front ends; each returns the process exit code (2 for a refused start).
int RunHeadless(const Options& options);
int RunWindow(const Options& options);

}  // namespace app
