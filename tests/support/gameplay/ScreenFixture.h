// One of the game's screens as a launch straight into it starts it: a
// 1080 x 1920 screen, a data directory of its own (fill it before Start), a
// fixed clock, and the outside services' cards that may come with the screen
// closed.
#pragma once
#include <string>

#include "content/autoplay/AutoplayHand.h"
#include "platform/core/World.h"
#include "tests/support/TempDir.h"

struct ScreenFixture {
    testing_support::TempDir dir;
    engine::World world;
    content::autoplay::AutoplayHand hand{world};

    ScreenFixture();
    void Start(const std::string& scene);
    // An object by path, inactive ones too; throws (failing the test) when missing.
    engine::GameObject& At(const std::string& path);
};
