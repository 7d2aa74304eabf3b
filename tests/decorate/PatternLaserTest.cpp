/*
 * Follows a pattern from its drop to its burning, then checks the texture overlay. Picking a
 * pattern drops it on the case and hides the bars; a second later it has settled and the laser
 * machine appears. Holding the laser button runs the machine's animator, whose events reach the
 * driver through AnimationHandler: the burn swaps the picture, and the machine's exit brings the
 * bars back. Pattern, laserCheck and textureCheckComplete are shared by these steps, so the tests
 * keep to that order or break it on purpose.
 */
#include <gtest/gtest.h>

#include "decorate/AnimationHandler.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

class Pattern : public DecorateTest {
protected:
    // Name of the sprite now on the pattern object; this is how the tests tell the dropped picture
    // from the burnt one.
    std::string PatternPicture() { return SpriteName(*s.pattern->GetComponent<SpriteRenderer>()); }
    Animator& Machine() { return *d->laserMachineAnimator; }
    void SetUp() override {
        DecorateTest::SetUp();
        s.ClearCleaningStage();  // the tools below the case would take the laser button's presses
    }
    // A pattern dropped and settled, the machine on screen and the laser button with it.
    void Dropped(int ind) {
        // The wait of one second is the time the fall takes, and the machine appears at its end.
        // The button is then switched on by hand, because a hidden button could not take the
        // pointer press in HoldLaser.
        d->PatternTextureClickFun(ind);
        s.world.StepSeconds(1);
        s.laserButton->SetActive(true);
    }
    void HoldLaser() { s.PointerDown(s.WorldAt(*s.laserButton)); }
    void ReleaseLaser() { s.PointerUp(s.WorldAt(*s.laserButton)); }
};

}  // namespace

TEST_F(Pattern, ADroppedPatternFallsFromFifteenAndSettlesAfterOneSecond) {
    d->MainitemButtonPressed(3);
    d->SprayObj->SetActive(true);
    // Remembered before the click because the pattern takes the current value and then raises it
    // by one for the next layer.
    const int order = d->sortOrder;

    d->PatternTextureClickFun(1);
    EXPECT_TRUE(s.pattern->activeSelf());
    // The fall starts at height 15 and ends at a local height of 0 one second later.
    EXPECT_FLOAT_EQ(s.pattern->transform().position().y, 15);
    EXPECT_EQ(s.pattern->transform().localScale(), Vector3(1, 1, 0));
    EXPECT_EQ(PatternPicture(), s.CaseArt(0)->patternDropped[1]->name);
    EXPECT_EQ(s.pattern->GetComponent<SpriteRenderer>()->sortingOrder, order);
    EXPECT_EQ(d->sortOrder, order + 1);
    EXPECT_TRUE(d->colorCheck);
    EXPECT_FALSE(d->textureCheckComplete);
    EXPECT_EQ(d->patternIndex, 1);
    EXPECT_EQ(s.sounds.OneShots("scrolerItemClick"), 1);
    for (auto* hidden : {&*d->SprayObj, &*d->glitterObj, &*d->nextBtn, &*d->MainItemBar, &*d->PaintScroller[3]})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();

    // One fixed step before the full second nothing may have settled: no machine and no log line.
    // The next single step completes the second, and both must be there.
    s.world.StepSeconds(1 - s.world.fixedStep);
    EXPECT_FALSE(s.laserMachine->activeSelf());
    EXPECT_FALSE(s.log.Contains(LogLevel::Info, "Terxture Assign"));
    s.world.Step();
    EXPECT_FLOAT_EQ(s.pattern->transform().localPosition().y, 0);
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Terxture Assign"));
    EXPECT_TRUE(s.laserMachine->activeSelf());
    EXPECT_TRUE(d->laserCheck);
}

TEST_F(Pattern, ASecondPatternReplacesTheFirstAndTheMachineIsNotShownTwice) {
    Dropped(0);
    // With the machine hidden by hand, a second activation would be visible in the check below.
    s.laserMachine->SetActive(false);  // whatever the machine does meanwhile, it is still on screen
    Dropped(2);
    EXPECT_EQ(PatternPicture(), s.CaseArt(0)->patternDropped[2]->name);
    // No glue is laid here, so the first pattern takes order 10 and its replacement 11.
    EXPECT_EQ(s.pattern->GetComponent<SpriteRenderer>()->sortingOrder, 11);
    EXPECT_FALSE(s.laserMachine->activeSelf());
    EXPECT_EQ(s.log.Count("Terxture Assign"), 2);
}

TEST_F(Pattern, TheLaserRunsOnlyWhileHeldAndItsLoopNeverOutlivesTheHold) {
    Dropped(1);
    // The animator's progress is recorded so that the half second without a press can be shown to
    // add nothing to it.
    const float before = Machine().GetNormalizedTime();
    s.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Machine().GetNormalizedTime(), before);  // not held: the machine stands still

    HoldLaser();
    EXPECT_EQ(s.sounds.OneShots("machineSingleSound"), 1);
    EXPECT_FLOAT_EQ(Machine().speed, 1);
    // The press plays the single sound at once, while the loop starts 0.2 s later and so is still
    // silent here.
    EXPECT_EQ(s.sounds.Looping(), "");
    s.world.StepSeconds(0.2);
    EXPECT_EQ(s.sounds.Looping(), "machineloopSound");
    EXPECT_GT(Machine().GetNormalizedTime(), before);
    ReleaseLaser();
    EXPECT_EQ(s.sounds.Looping(), "");
    EXPECT_FLOAT_EQ(Machine().speed, 0);

    // Released within 0.2 s: the loop that starts late is stopped at once.
    HoldLaser();
    // Held for 0.1 s and then watched for 0.2 s more, which takes the clock to 0.3 s, past the 0.2
    // s at which the loop would have started.
    s.world.StepSeconds(0.1);
    ReleaseLaser();
    s.world.StepSeconds(0.2);
    EXPECT_EQ(s.sounds.Looping(), "");
}

TEST_F(Pattern, TheBurnSwapsInTheBurntPatternOnceAndTheExitBringsTheBarsBack) {
    Dropped(1);
    HoldLaser();
    // One second of descent plus three seconds of burn makes 4, and the extra 0.1 s makes sure
    // that the events have fired.
    s.world.StepSeconds(4.1);  // the machine comes down in 1 s; the burn's events at 3 s into the burn
    ReleaseLaser();
    EXPECT_EQ(PatternPicture(), s.CaseArt(0)->patternBurnt[1]->name);
    EXPECT_TRUE(d->textureCheckComplete);
    EXPECT_FALSE(d->laserCheck);
    // The burn ends with both of the handler's events: the smoke completes
    // the burn, the end-of-burn event plays the exit on the parent and
    // repeats the burn with the same result.
    EXPECT_EQ(s.log.Count("Laser Animation Complete"), 2);
    EXPECT_EQ(s.laserRig->GetComponent<Animator>()->GetCurrentStateName(), "machineExitAnim");
    // The handler sits on the machine itself, while the exit animation plays on the laserRig
    // parent's animator.
    auto& handler = *s.laserMachine->GetComponent<AnimationHandler>();
    EXPECT_TRUE(handler.smokeParticle->isPlaying());
    // Sends the completion event once more by hand, to show that a repeat leaves the burnt picture
    // in place.
    s.laserMachine->SendMessage("PatterComplete");
    EXPECT_EQ(PatternPicture(), s.CaseArt(0)->patternBurnt[1]->name);

    // This message ends the machine's exit: it hides the machine, stops the smoke and returns the
    // bars, including scroller 3, although this test pressed no main item button.
    s.laserMachine->SendMessage("Object_Off");
    EXPECT_FALSE(s.laserMachine->activeSelf());
    EXPECT_FALSE(handler.smokeParticle->isPlaying());
    for (auto* back : {&*d->nextBtn, &*d->MainItemBar, &*d->PaintScroller[3]}) EXPECT_TRUE(back->activeSelf());
}

TEST_F(Pattern, MachineEventsWithoutAPatternOnTheCaseChangeNothing) {
    // Set by hand, since no pattern was dropped to set it. It must still be true after the call,
    // which shows that the completion returned without acting.
    d->laserCheck = true;
    d->PatterComplete();
    EXPECT_TRUE(d->laserCheck);
    EXPECT_FALSE(d->textureCheckComplete);
    EXPECT_FALSE(s.log.Contains(LogLevel::Info, "Laser Animation Complete"));

    // The bars still come back when the machine leaves.
    s.laserMachine->SetActive(true);
    s.laserMachine->SendMessage("Object_Off");
    // The exit clears the flag even without a pattern, unlike the completion above.
    EXPECT_FALSE(d->laserCheck);
    EXPECT_TRUE(d->nextBtn->activeSelf());
}

// The real machine has no idle pose; a machine of its own shows the handler's calls.
TEST(AnimationHandler, PlaysTheIdlePoseAndCanStopItsAnimator) {
    World world;
    GameObject& machine = world.Create("LaserMachine");
    auto controller = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>();
    // The clip has no content of its own, so it is given a length by hand.
    clip->lengthOverride = 1;
    // Both states share one clip, so the state's name is what tells them apart in the check below.
    controller->layers.push_back({.states = {{.name = "machineBurn", .clip = clip}, {.name = "Idel", .clip = clip}}});
    auto& animator = machine.Add<Animator>({.controller = controller});
    machine.AddComponent<AnimationHandler>();
    world.Step();
    // The message name must match the handler's registered name letter for letter, odd spelling
    // included.
    machine.SendMessage("Idel");
    EXPECT_EQ(animator.GetCurrentStateName(), "Idel");
    machine.SendMessage("MainButtonAnim_OFF");
    EXPECT_FALSE(animator.enabled);
}

TEST_F(Pattern, TextureButtonsPickByTheirPlaceAndTheFirstTakesTheOverlayOff) {
    d->MainitemButtonPressed(5);
    auto* picture = s.textureOverlay->transform().GetChild(0)->GetComponent<Image>();

    // The button's place in the row selects the picture, and place 0 is taken by the button that
    // removes the overlay. Place 3 therefore shows texture 2.
    s.Press(s.TextureButton(3));
    EXPECT_TRUE(s.textureOverlay->activeSelf());
    ASSERT_TRUE(picture->sprite);
    EXPECT_EQ(picture->sprite->name, s.CaseArt(0)->texture[2]->name);
    // The picture is revealed by its fill amount: 0 at the press, something in between at 0.25 s,
    // and full at 0.5 s.
    EXPECT_FLOAT_EQ(picture->fillAmount, 0);
    s.world.StepSeconds(0.25);
    EXPECT_GT(picture->fillAmount, 0);
    EXPECT_LT(picture->fillAmount, 1);
    s.world.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(picture->fillAmount, 1);
    EXPECT_TRUE(d->colorCheck);
    EXPECT_EQ(s.sounds.OneShots("scrolerItemClick"), 0);

    // Cleared by hand so that the last check proves that the removing button sets it again.
    d->colorCheck = false;
    s.Press(s.TextureButton(0));
    EXPECT_FALSE(s.textureOverlay->activeSelf());
    EXPECT_TRUE(d->colorCheck);
}
