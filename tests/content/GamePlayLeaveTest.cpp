// Leaving the gameplay scene: mid-decoration the back button and the back
// key ask first, Stay keeps the case and Leave goes home; once the finished
// case's panel has been closed, back leaves at once. The charm stage keeps
// its back button, and a new charm hangs on the camera module's ring.
#include <gtest/gtest.h>

#include "content/scenes/gameplay/GamePlayCharmHang.h"
#include "content/scenes/gameplay/GamePlayLeaveQuestion.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "tests/support/gameplay/GamePlayFixture.h"

using namespace engine;

namespace {

enum class Way { Button, Key };

void Back(GamePlayFixture& game, Way way) {
    if (way == Way::Button) {
        game.hand.Tap(*game.driver().backBtn, "back");
    } else {
        auto& input = game.world.Service<Input>();
        input.PushKey(KeyCode::Escape, true);
        game.hand.Frames(1);
        input.PushKey(KeyCode::Escape, false);
    }
    game.hand.Frames(2);
}

bool Asking(GamePlayFixture& game) { return game.At("Canvas/LeavePanel").activeSelf(); }

// Waits out the switch and the loading screen.
std::string SceneAfter(GamePlayFixture& game, double seconds) {
    game.hand.Seconds(seconds);
    return game.world.activeScene().name;
}

}  // namespace

TEST(GamePlayLeave, MidDecorationBackAsksAndOnlyLeaveGoesHome) {
    for (Way way : {Way::Button, Way::Key}) {
        SCOPED_TRACE(way == Way::Button ? "the back button" : "the back key");
        GamePlayFixture game({.caseIndex = 0});
        game.Begin();
        Back(game, way);
        ASSERT_TRUE(Asking(game));
        EXPECT_EQ(SceneAfter(game, 1), "GamePlayScene") << "asking is not leaving";

        // Stay, or the back key again on the open question: the case goes on.
        if (way == Way::Button) game.hand.Tap(game.At("Canvas/LeavePanel/Box/StayBtn"), "stay");
        else
            Back(game, way);
        game.hand.Frames(2);
        EXPECT_FALSE(Asking(game));
        EXPECT_EQ(SceneAfter(game, 1), "GamePlayScene");

        Back(game, way);
        ASSERT_TRUE(Asking(game));
        game.hand.Tap(game.At("Canvas/LeavePanel/Box/LeaveBtn"), "leave");
        EXPECT_EQ(SceneAfter(game, 0.6), "Loading") << "home through the loading screen";
        EXPECT_EQ(SceneAfter(game, 5), "MainMenu");
    }
}

TEST(GamePlayLeave, AfterTheCompletionPanelHasClosedBackLeavesAtOnceAndTheMenusKeyStillQuits) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    d.complatePanel->SetActive(true);  // the finished case's panel, then collected
    game.hand.Frames(2);
    d.complatePanel->SetActive(false);
    game.hand.Frames(2);
    Back(game, Way::Key);
    EXPECT_FALSE(Asking(game));
    EXPECT_EQ(SceneAfter(game, 0.6), "Loading");
    ASSERT_EQ(SceneAfter(game, 5), "MainMenu");

    auto& input = game.world.Service<Input>();
    input.PushKey(KeyCode::Escape, true);
    game.hand.Frames(1);
    EXPECT_TRUE(game.world.Service<Application>().quitRequested());
}

TEST(GamePlayLeave, TheCharmStageKeepsItsBackButtonAndANewCharmHangsOnTheRing) {
    GamePlayFixture game({.caseIndex = 2});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    d.NextScrollerBtn();
    d.NextScrollerBtn();  // the sticker stage left: the show starts
    d.hangingScroller->SetActive(true);
    game.hand.Seconds(4);  // the show has hidden the back button meanwhile
    EXPECT_TRUE(d.backBtn->activeInHierarchy());
    Back(game, Way::Button);
    EXPECT_TRUE(Asking(game)) << "the charm is not placed yet";
    game.hand.Tap(game.At("Canvas/LeavePanel/Box/StayBtn"), "stay");

    game.hand.Tap(game.ItemOf(d.hangingScroller, 1), "a charm");
    game.hand.Seconds(2.5);
    GameObject& charm = *d.hangingEmpty;
    const Vector3 ring = game.At("CaseParent/CaseBody/CharmRing").transform().position();
    EXPECT_TRUE(charm.GetComponent<content::GamePlayCharmHang>()->hung());
    EXPECT_NEAR(charm.transform().position().x, ring.x, 0.02f);
    EXPECT_NEAR(charm.transform().position().y, ring.y, 0.02f);
}
