// Builds the game's World from the command line: screen, data directory,
// device state, then the content (art, sounds, scenes) and the first scene.
#pragma once
#include <memory>
#include <string>

#include "app/Options.h"
#include "platform/core/World.h"

namespace app {

// Exit codes of a game that does not start.
inline constexpr int kExitRefusedStart = 2;       // a scene or a case it does not have
inline constexpr int kExitDataDirectoryBusy = 3;  // another game runs on the same data directory

// Null when the game cannot start with these options (a scene or a case it
// does not have, or a data directory another game is using): the reason is
// printed, and given in `refusal` and the exit code in `exitCode` when asked.
// The World holds the data directory's lock until it is destroyed.
std::unique_ptr<engine::World> MakeGame(const Options& options, int screenWidth, int screenHeight, float dpi,
                                        std::string* refusal = nullptr, int* exitCode = nullptr);

// The front ends; each returns the process exit code (2 for a refused start,
// 3 for a data directory in use).
int RunHeadless(const Options& options);
int RunWindow(const Options& options);

}  // namespace app
