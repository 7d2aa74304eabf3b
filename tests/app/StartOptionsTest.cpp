// What the front end does with a scene or a case the game does not have:
// refuses to start (exit code 2) and keeps nothing of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace {

// One start of the game and what must be left of it: the exit code and the case found in the store
// afterwards.
struct Start {
    std::string scene;
    std::optional<int> caseIndex;
    int exitCode;
    std::optional<int> storedCase;  // none: nothing stored
};

TEST(StartOptions, AnUnknownSceneOrCaseIsRefusedAndNothingIsStored) {
    engine::Log::SetStderr(false);
    // Valid cases are 0 to 11, so 12 and -1 lie just outside and 11 is the last that starts. The
    // row with an empty scene shows that the case is checked even when no scene is named.
    const Start starts[] = {
        {"Nowhere", std::nullopt, 2, std::nullopt}, {"GamePlayScene", 999, 2, std::nullopt},
        {"GamePlayScene", 12, 2, std::nullopt},     {"", 12, 2, std::nullopt},
        {"GamePlayScene", -1, 2, std::nullopt},     {"GamePlayScene", 11, 0, 11},
    };
    for (const Start& s : starts) {
        // A fresh directory for each row, so a case stored by one start cannot show up in the
        // next.
        testing_support::TempDir dir;
        app::Options o;
        o.headless = true;
        o.frames = 1;
        o.dataDir = dir.str();
        o.scene = s.scene;
        o.caseIndex = s.caseIndex;
        const std::string what = "'" + s.scene + "' case " + (s.caseIndex ? std::to_string(*s.caseIndex) : "none");
        EXPECT_EQ(app::RunHeadless(o), s.exitCode) << what;
        engine::PreferenceStore stored(dir.path());
        // The fallback of -1 differs from the stored value expected here, so a missing key fails
        // the comparison.
        if (s.storedCase) EXPECT_EQ(stored.GetInt("CaseSelect", -1), *s.storedCase) << what;
        else
            EXPECT_FALSE(stored.HasKey("CaseSelect")) << what;
    }
}

TEST(StartOptions, TheRefusalNamesWhatExists) {
    testing_support::TempDir dir;
    app::Options o;
    o.dataDir = dir.str();
    o.scene = "Nowhere";
    std::string refusal;
    // A refused start returns null and puts the reason into the string passed in.
    EXPECT_EQ(app::MakeGame(o, 1080, 1920, 440, &refusal), nullptr);
    EXPECT_TRUE(refusal.starts_with("there is no scene 'Nowhere'; the scenes are ")) << refusal;
    EXPECT_NE(refusal.find("GamePlayScene"), std::string::npos) << refusal;

    // The unknown scene is cleared first, so that the refusals below can only be about the case.
    o.scene.clear();
    for (int bad : {12, 999}) {
        o.caseIndex = bad;
        EXPECT_EQ(app::MakeGame(o, 1080, 1920, 440, &refusal), nullptr);
        EXPECT_EQ(refusal, "there is no case " + std::to_string(bad) + "; the cases are numbered 0 to 11");
    }
}

}  // namespace
