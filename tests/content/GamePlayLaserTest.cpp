// The laser machine as the scene builds it: it works only while the hold
// button is held, leaves by itself once the pattern is burnt in (even when
// the button is let go at that very moment), and comes back for the next
// pattern.
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/gameplay/GamePlayFixture.h"

using namespace engine;

namespace {

struct Laser {
    GamePlayFixture& game;
    PhoneCaseManagerScript& d = game.driver();
    GameObject& machine = d.laserMachineAnimator->gameObject();
    GameObject& hold = game.At("Canvas/LaserBtn");

    void Drop(int pattern) {
        game.hand.Tap(d.MainItemBar->transform().GetChild(3)->gameObject(), "the laser tab");
        game.hand.Frames(2);
        game.hand.Tap(game.ItemOf(d.PaintScroller[3], pattern), "a pattern");
        ASSERT_TRUE(game.hand.WaitFor([&] { return machine.activeInHierarchy(); }, 2, "the machine"));
        EXPECT_TRUE(hold.activeInHierarchy()) << "the hold button comes with the machine";
    }
    void Hold() { game.hand.Down(game.hand.ScreenOf(hold)); }
    bool Burnt() const { return d.textureCheckComplete; }
    bool Gone() const { return !machine.activeInHierarchy() && d.MainItemBar->activeInHierarchy(); }
};

}  // namespace

TEST(GamePlayLaser, BurnsOnlyWhileHeldLeavesByItselfAndComesBackForTheNextPattern) {
    GamePlayFixture game({.caseIndex = 4});
    game.Begin();
    game.driver().MainItemBar->SetActive(true);
    game.hand.Frames(2);
    Laser laser{game};

    laser.Drop(0);
    laser.Hold();
    game.hand.Seconds(1);
    game.hand.Up();
    game.hand.Seconds(3);
    EXPECT_FALSE(laser.Burnt()) << "the machine went on without the button";
    EXPECT_TRUE(laser.machine.activeInHierarchy());

    laser.Hold();
    ASSERT_TRUE(game.hand.WaitFor([&] { return laser.Burnt(); }, 6, "the burn"));
    game.hand.Up();  // at once: the exit does not need the button
    ASSERT_TRUE(game.hand.WaitFor([&] { return laser.Gone(); }, 3, "the machine to leave"));
    EXPECT_FALSE(laser.hold.activeInHierarchy());

    laser.Drop(3);
    laser.Hold();
    ASSERT_TRUE(game.hand.WaitFor([&] { return laser.Burnt(); }, 8, "the second burn"));
    game.hand.Up();
    ASSERT_TRUE(game.hand.WaitFor([&] { return laser.Gone(); }, 3, "the machine to leave again"));
    const auto& burnt = game.driver()._caseSelection.at(4).patternTexture.at(3);
    EXPECT_EQ(game.driver().texturePatternParent->GetChild(0)->GetComponent<SpriteRenderer>()->sprite, burnt);
    EXPECT_GE(game.Logged("Laser Animation Complete"), 2);
    for (const LogLine& line : game.log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
