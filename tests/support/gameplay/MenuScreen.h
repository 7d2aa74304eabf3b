// The main menu for tests: the reference screen, the preferences in `data`,
// a fixed clock, then the game installed and started straight in "MainMenu";
// the bot's hand to press with, and the objects the menu tests look at.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "content/autoplay/AutoplayHand.h"
#include "platform/core/World.h"

struct MenuScreen {
    engine::World world;
    content::autoplay::AutoplayHand hand{world};

    // `before` runs just before the install, with the preferences ready.
    void Start(const std::filesystem::path& data, const std::function<void(engine::World&)>& before = {});
    // An object by path; throws (failing the test) when it is missing.
    engine::GameObject& At(const std::string& path);
    bool CalendarOpen() { return At("DailyRewards/DailyRewardsCanvas").activeInHierarchy(); }
};
