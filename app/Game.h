// Builds the game's World from the command line: screen, data directory,
// device state, then the content (art, sounds, scenes) and the first scene.
#pragma once
#include <memory>

#include "app/Options.h"
#include "platform/core/World.h"

namespace app {

std::unique_ptr<engine::World> MakeGame(const Options& options, int screenWidth, int screenHeight, float dpi);

// The front ends; each returns the process exit code.
int RunHeadless(const Options& options);
int RunWindow(const Options& options);

}  // namespace app
