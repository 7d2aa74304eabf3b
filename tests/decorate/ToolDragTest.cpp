#include <gtest/gtest.h>

#include "decorate/BottleDrag.h"
#include "decorate/DragObjects.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/decorate/DecorateScene.h"

using namespace engine;

namespace {

void ExpectAt(const GameObject& o, float x, float y) {
    EXPECT_NEAR(o.transform().position().x, x, 1e-4f) << o.name();
    EXPECT_NEAR(o.transform().position().y, y, 1e-4f) << o.name();
}

}  // namespace

TEST(SlideIn, ADraggableEntersFromTheRightAndTakesPressesOnlyOnceArrived) {
    DecorateScene s;
    ASSERT_EQ(s.waterSpray->GetComponent<BoxCollider2D>(), nullptr);
    s.dryer->GetComponent<DragObjects>()->isChild = true;
    s.Begin();

    auto* collider = s.waterSpray->GetComponent<BoxCollider2D>();
    ASSERT_NE(collider, nullptr);  // added, as the tool had none
    EXPECT_FALSE(collider->enabled);
    EXPECT_GT(s.waterSpray->transform().position().x, 19);  // one frame into the slide from x = 20
    s.PointerDown({19, 0, 0});  // not yet: the collider is off
    EXPECT_EQ(s.sounds.Looping(), "");
    s.PointerUp({19, 0, 0});

    s.world.StepSeconds(1 - 3 * s.world.fixedStep);
    ExpectAt(*s.waterSpray, 0, 0);
    EXPECT_TRUE(collider->enabled);

    // A tool with isChild starts with its first child hidden; shown again
    // later, it does not slide in a second time.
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
    DecorateScene s;
    s.dryer->GetComponent<DragObjects>()->isChild = true;
    s.Begin();
    s.dryer->SetActive(true);
    s.Settle();
    GameObject& dryer = *s.dryer;

    s.PointerDown({0.2f, 0.1f, 0});
    EXPECT_EQ(s.sounds.Looping(), "hairDryerSound");
    EXPECT_TRUE(s.Hit(dryer).activeSelf());
    s.PointerMove({2.2f, 3.1f, 0});
    ExpectAt(dryer, 2, 3);
    EXPECT_FLOAT_EQ(dryer.transform().position().z, 0);

    s.PointerUp({2.2f, 3.1f, 0});
    EXPECT_EQ(s.sounds.Looping(), "");
    EXPECT_FALSE(s.Hit(dryer).activeSelf());
    s.world.StepSeconds(0.25);
    ExpectAt(dryer, 0, 0);

    // Home is where the first press found it.
    dryer.transform().SetPosition({1, -1, 0});
    s.PointerDown({1, -1, 0});
    s.PointerUp({1, -1, 0});
    s.world.StepSeconds(0.3);
    ExpectAt(dryer, 0, 0);

    // Sent off, it ignores the finger.
    dryer.GetComponent<DragObjects>()->check = true;
    s.PointerDown({0, 0, 0});
    s.PointerMove({4, 4, 0});
    EXPECT_EQ(s.sounds.Looping(), "");
    ExpectAt(dryer, 0, 0);
}

TEST(DragObjects, OnlyTheSprayAndTheDryerLoopASound) {
    DecorateScene s;
    s.Begin();
    s.towel->SetActive(true);
    s.Settle();
    s.waterSpray->transform().SetPosition({-4, 0, 0});
    s.PointerDown({-4, 0, 0});
    EXPECT_EQ(s.sounds.Looping(), "waterSpraySound");
    s.PointerUp({-4, 0, 0});
    s.PointerDown({0, 0, 0});  // the towel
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
    s.PointerDown(s.WorldAt(*s.driver->backBtn));
    s.world.StepSeconds(0.5);
    ExpectAt(*bottle, 0, 0);
    EXPECT_EQ(s.sounds.Looping(), "");
    s.PointerUp(s.WorldAt(*s.driver->backBtn));
    ExpectAt(*bottle, 0, 0);
}

TEST_F(Bottle, ALiftOverTheUIStillSendsItHomeAndStopsTheSpray) {
    s.PointerDown({3, 2, 0});
    Vector3 overButton = s.WorldAt(*s.driver->backBtn);
    s.PointerMove(overButton);  // over the UI the bottle stays where it was
    ExpectAt(*bottle, 3, 2);
    s.PointerUp(overButton);
    EXPECT_EQ(s.sounds.Looping(), "");
    s.world.StepSeconds(0.5);
    ExpectAt(*bottle, 0, 0);
    EXPECT_NEAR(bottle->transform().rotation(), 0, 1e-3f);
}
