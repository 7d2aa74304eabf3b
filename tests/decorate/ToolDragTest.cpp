#include <gtest/gtest.h>

#include "decorate/BottleDrag.h"
#include "decorate/DragObjects.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

void ExpectAt(const GameObject& o, float x, float y) {
    EXPECT_NEAR(o.transform().position().x, x, 1e-4f) << o.name();
    EXPECT_NEAR(o.transform().position().y, y, 1e-4f) << o.name();
}

// The dryer alone: the spray and the overlay gone, the dryer shown and slid in.
GameObject& DryerAlone(DecorateFixture& s) {
    s.Begin();
    s.ClearCleaningStage();
    s.dryer->SetActive(true);
    s.Settle();
    return *s.dryer;
}

}  // namespace

TEST(SlideIn, ADraggableEntersFromTheRightAndTakesPressesOnlyOnceArrived) {
    DecorateFixture s;
    s.Begin();

    auto* collider = s.waterSpray->GetComponent<BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->enabled);
    EXPECT_GT(s.waterSpray->transform().position().x, 19);  // one frame into the slide from x = 20
    s.PointerDown(s.Grip(*s.waterSpray));                   // not yet: the collider is off
    EXPECT_EQ(s.sounds.Looping(), "");
    s.PointerUp(s.Grip(*s.waterSpray));

    s.world.StepSeconds(1 - 3 * s.world.fixedStep);
    ExpectAt(*s.waterSpray, 0, 0);
    EXPECT_TRUE(collider->enabled);

    // A tool with isChild starts with its first child hidden; shown again
    // later, it does not slide in a second time.
    ASSERT_TRUE(s.dryer->GetComponent<DragObjects>()->isChild);
    s.dryer->SetActive(true);
    s.Settle();
    EXPECT_FALSE(s.Hit(*s.dryer).activeSelf());
    s.dryer->SetActive(false);
    s.dryer->transform().SetPosition({3, 3, 0});
    s.dryer->SetActive(true);
    s.world.Step();
    ExpectAt(*s.dryer, 3, 3);
}

TEST(DragObjects, FollowsTheFingerFromTheGripAndSpringsBackHome) {
    DecorateFixture s;
    GameObject& dryer = DryerAlone(s);
    const Vector3 grip = s.Grip(dryer);

    s.PointerDown(grip + Vector3{0.2f, 0.1f, 0});
    EXPECT_EQ(s.sounds.Looping(), "hairDryerSound");
    EXPECT_TRUE(s.Hit(dryer).activeSelf());
    s.PointerMove(grip + Vector3{2.2f, 3.1f, 0});
    ExpectAt(dryer, 2, 3);
    EXPECT_FLOAT_EQ(dryer.transform().position().z, 0);

    s.PointerUp(grip + Vector3{2.2f, 3.1f, 0});
    EXPECT_EQ(s.sounds.Looping(), "");
    EXPECT_FALSE(s.Hit(dryer).activeSelf());
    s.world.StepSeconds(0.25);
    ExpectAt(dryer, 0, 0);

    // Home is where the first press found it.
    dryer.transform().SetPosition({1, -1, 0});
    s.PointerDown(s.Grip(dryer));
    s.PointerUp(s.Grip(dryer));
    s.world.StepSeconds(0.3);
    ExpectAt(dryer, 0, 0);

    // Sent off, it ignores the finger.
    dryer.GetComponent<DragObjects>()->check = true;
    s.PointerDown(grip);
    s.PointerMove(grip + Vector3{4, 4, 0});
    EXPECT_EQ(s.sounds.Looping(), "");
    ExpectAt(dryer, 0, 0);
}

TEST(DragObjects, OnlyTheSprayAndTheDryerLoopASound) {
    DecorateFixture s;
    s.Begin();
    s.towel->SetActive(true);
    s.Settle();
    // The tools rest in the same place: the spray is moved clear of the towel.
    s.waterSpray->transform().SetPosition({-7, 0, 0});
    s.PointerDown(s.Grip(*s.waterSpray));
    EXPECT_EQ(s.sounds.Looping(), "waterSpraySound");
    s.PointerUp(s.Grip(*s.waterSpray));
    s.PointerDown(s.Grip(*s.towel));
    EXPECT_EQ(s.sounds.Looping(), "");
}

class Bottle : public DecorateTest {
protected:
    GameObject* bottle = nullptr;
    void SetUp() override {
        DecorateTest::SetUp();
        bottle = s.bottle;
        bottle->SetActive(true);
        s.Settle();
    }
    // A point on the main item bar's backing, clear of its tabs.
    Vector3 OverTheUI() {
        d->MainItemBar->SetActive(true);
        s.world.Step();
        auto corners = AsRect(*d->MainItemBar)->GetWorldCorners();  // screen pixels
        return Camera::main(s.world)->ScreenToWorldPoint({corners[0].x + 8, corners[2].y - 8, 10});
    }
};

TEST_F(Bottle, JumpsUnderTheFingerTiltsAndSpringsBack) {
    s.PointerDown({3, 2, 0});
    ExpectAt(*bottle, 3, 2);
    EXPECT_EQ(s.sounds.Looping(), "bottleSpraySound");
    s.world.StepSeconds(0.5);
    EXPECT_NEAR(bottle->transform().rotation(), 45, 1e-3f);
    s.PointerMove({-2, 1, 0});
    ExpectAt(*bottle, -2, 1);

    s.PointerUp({-2, 1, 0});
    EXPECT_EQ(s.sounds.Looping(), "");
    s.world.StepSeconds(0.5);
    ExpectAt(*bottle, 0, 0);
    EXPECT_NEAR(bottle->transform().rotation(), 0, 1e-3f);
}

TEST_F(Bottle, IgnoresAPressOverTheUI) {
    const Vector3 overBar = OverTheUI();
    s.PointerDown(overBar);
    s.world.StepSeconds(0.5);
    ExpectAt(*bottle, 0, 0);
    EXPECT_EQ(s.sounds.Looping(), "");
    s.PointerUp(overBar);
    ExpectAt(*bottle, 0, 0);
}

TEST_F(Bottle, ALiftOverTheUIStillSendsItHomeAndStopsTheSpray) {
    const Vector3 overBar = OverTheUI();
    s.PointerDown({3, 2, 0});
    s.PointerMove(overBar);  // over the UI the bottle stays where it was
    ExpectAt(*bottle, 3, 2);
    s.PointerUp(overBar);
    EXPECT_EQ(s.sounds.Looping(), "");
    s.world.StepSeconds(0.5);
    ExpectAt(*bottle, 0, 0);
    EXPECT_NEAR(bottle->transform().rotation(), 0, 1e-3f);
}

TEST(DragObjects, ARegrabWhileSpringingHomeFollowsTheFinger) {
    DecorateFixture s;
    GameObject& dryer = DryerAlone(s);
    const Vector3 grip = s.Grip(dryer);

    s.PointerDown(grip);
    s.PointerMove(grip + Vector3{3, 2, 0});
    s.PointerUp(grip + Vector3{3, 2, 0});
    s.world.StepSeconds(0.05);  // on its way home
    const Vector3 midway = s.Grip(dryer);
    s.PointerDown(midway);
    for (int step = 1; step <= 10; ++step) {  // longer than the way home
        const Vector3 to = midway + Vector3{-0.1f * step, 0.1f * step, 0};
        s.PointerMove(to);
        const Vector3 at = s.Grip(dryer);
        ASSERT_NEAR(at.x, to.x, 0.05f) << "step " << step;
        ASSERT_NEAR(at.y, to.y, 0.05f) << "step " << step;
    }
}

// The dryer takes presses once its entrance is over, however the towel
// before it was let go and hidden.
TEST(DragObjects, TheDryerTakesAPressRightAfterTheTowelIsHidden) {
    DecorateFixture s;
    s.Begin();
    s.towel->SetActive(true);
    s.Settle();
    s.PointerDown(s.Grip(*s.towel));
    s.PointerUp(s.Grip(*s.towel));
    s.towel->SetActive(false);
    s.dryer->SetActive(true);
    s.Settle();
    s.PointerDown(s.Grip(*s.dryer));
    EXPECT_EQ(s.sounds.Looping(), "hairDryerSound");
}
