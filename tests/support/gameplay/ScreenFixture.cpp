/*
 * Prepares a world for one screen in two stages: the constructor sets the screen, preferences and
 * clock, then Install or Start brings in the scene. Stored preferences a test needs must be on
 * disk or written in `before`.
 */
#include "tests/support/gameplay/ScreenFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/Game.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/overlay/SdkOverlays.h"

using namespace engine;

// `dir` is declared ahead of `data` and `world`, so its path is ready here and the directory
// outlives the world.
ScreenFixture::ScreenFixture(const std::filesystem::path& dataDir) : data(dataDir.empty() ? dir.path() : dataDir) {
    Log::SetStderr(false);
    world.screen().width = 1080;
    world.screen().height = 1920;
    world.screen().safeArea = {0, 0, 1080, 1920};
    world.Service<Prefs>().Configure(data);
    world.Service<Clock>().SetFixed(DateTime(2026, 12, 23, 10, 0, 0, DateTimeKind::Local, 0));
}

void ScreenFixture::Install(const std::string& scene, const std::function<void(World&)>& before) {
    if (before) before(world);
    EXPECT_EQ(content::InstallGame(world, {.scene = scene, .caseIndex = std::nullopt}), "");
}

void ScreenFixture::Start(const std::string& scene) {
    Install(scene);
    hand.Frames(3);
    // The review card may come with the menu; it is not what these are about.
    world.Service<SdkOverlays>().CloseAll();
    // The test takes over after five frames, the last two with the cards closed.
    hand.Frames(2);
}

GameObject& ScreenFixture::At(const std::string& path) {
    GameObject* o = world.FindByPath(path, true);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}
