// The headless bot that plays one whole decoration through pointer input.
#pragma once
#include <string>

namespace engine {
class World;
}

namespace content {

struct AutoplayOptions {
    std::string screenshotsDir;  // a PNG after each stage when set
};

// Returns the process exit code: 0 only when the game reached the end with
// the expected coins credited.
int RunAutoplay(engine::World& world, const AutoplayOptions& options);

}  // namespace content
