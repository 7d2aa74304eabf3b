// One of the game's screens as a launch straight into it starts it: a
// 1080 x 1920 screen, a data directory (its own, or one a test shares between
// launches; fill it before Start), a fixed clock, and the outside services'
// cards that may come with the screen closed.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "content/autoplay/AutoplayHand.h"
#include "platform/core/World.h"
#include "tests/support/TempDir.h"

struct ScreenFixture {
    testing_support::TempDir dir;
    std::filesystem::path data;
    engine::World world;
    content::autoplay::AutoplayHand hand{world};

    // With no `dataDir`, the fixture's own temporary one.
    explicit ScreenFixture(const std::filesystem::path& dataDir = {});
    // Installs the game straight into `scene`; `before` runs just before, with
    // the preferences ready. No frame runs.
    void Install(const std::string& scene, const std::function<void(engine::World&)>& before = {});
    // Install, a few frames, and any card that came with the screen closed.
    void Start(const std::string& scene);
    // An object by path, inactive ones too; throws (failing the test) when missing.
    engine::GameObject& At(const std::string& path);
    bool CalendarOpen() { return At("DailyRewards/DailyRewardsCanvas").activeInHierarchy(); }
};
