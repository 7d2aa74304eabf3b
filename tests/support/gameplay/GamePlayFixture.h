// The real gameplay scene for tests: a world with its own data directory,
// the game installed and started straight in "GamePlayScene" with a chosen
// case, the log captured, and the bot's hand to press and drag with.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/autoplay/AutoplayHand.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "tests/support/TempDir.h"

struct GamePlayOptions {
    std::optional<int> caseIndex{};   // none: nothing stored, the scene picks its default
    std::optional<int> storedCase{};  // written straight to the preferences, as an older run may have left it
    int width = 1080, height = 1920;
    std::filesystem::path dataDir{};  // empty: the fixture's own fresh directory
};

class GamePlayFixture {
public:
    explicit GamePlayFixture(GamePlayOptions options = {});

    testing_support::TempDir dir;
    engine::LogCapture log;
    std::unique_ptr<engine::World> worldPtr;
    engine::World& world;
    content::autoplay::AutoplayHand hand;

    // The driver once the scene has started (after Begin).
    PhoneCaseManagerScript& driver() const;
    // Runs the first frames: every component starts and the canvas lays out.
    void Begin();
    // An object by path; throws (failing the test) when it is missing.
    engine::GameObject& At(const std::string& path) const;
    // The i-th button of a scroller's row.
    engine::GameObject& ItemOf(const engine::Ref<engine::GameObject>& scroller, int i) const;
    int Logged(const std::string& text) const { return log.Count(text); }
};
