// What the game's benchmarks share: the game installed at 1080 x 1920 in a
// world of its own, and timing a scene load to its first drawn frame.
#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Game.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline std::unique_ptr<engine::World> MakeGame(
    const std::string& scene,
    const std::filesystem::path& data = std::filesystem::temp_directory_path() / "phonecase-bench") {
    engine::Log::SetStderr(false);
    auto world = std::make_unique<engine::World>();
    world->screen().width = 1080;
    world->screen().height = 1920;
    world->Service<engine::Prefs>().Configure(data);
    content::InstallGame(*world, {.scene = scene, .caseIndex = std::nullopt});
    world->Step();
    return world;
}

// Load request to the first frame drawn after every component started.
inline double LoadAndDraw(engine::World& world, const std::string& scene) {
    const auto t0 = Clock::now();
    world.LoadScene(scene);
    world.Step();  // the load lands at the end of this frame
    world.Step();  // starts, update, the frame drawn
    return Ms(Clock::now() - t0);
}

}  // namespace bench
