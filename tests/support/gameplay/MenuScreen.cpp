/*
 * Brings a world up to the main menu for a test. Screen, preferences and clock are set before the
 * install, so the scene starts with them in place. Start steps no frames itself; the caller does
 * that through `hand`.
 */
#include "tests/support/gameplay/MenuScreen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/Game.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/prefs/Prefs.h"

using namespace engine;

void MenuScreen::Start(const std::filesystem::path& data, const std::function<void(World&)>& before) {
    Log::SetStderr(false);
    world.screen().width = 1080;
    world.screen().height = 1920;
    world.screen().safeArea = {0, 0, 1080, 1920};
    world.Service<Prefs>().Configure(data);
    world.Service<Clock>().SetFixed(DateTime(2026, 12, 23, 10, 0, 0, DateTimeKind::Local, 0));
    if (before) before(world);
    // An install error marks the test failed, but EXPECT_EQ lets it run on.
    EXPECT_EQ(content::InstallGame(world, {.scene = "MainMenu", .caseIndex = std::nullopt}), "");
}

GameObject& MenuScreen::At(const std::string& path) {
    GameObject* o = world.FindByPath(path, true);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}
