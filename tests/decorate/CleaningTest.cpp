/*
 * Plays the cleaning stage contact by contact: spray, towel, glue, dryer, then the bar of
 * decorations. Each tool counts thirteen contacts that change an alpha by a fixed step, and the
 * fourteenth sends it off, with the next thing appearing once it has left. The helpers build on
 * each other in that order, since a later tool is not in place until the earlier ones are done.
 * Time is stepped by hand, so the waits must outlast the tools' movements.
 */
#include <gtest/gtest.h>

#include "canvas/PelmoMasking.h"
#include "decorate/DragObjects.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShineEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

class Cleaning : public ::testing::Test {
protected:
    DecorateFixture s;
    void SetUp() override {
        s.Begin();
        s.Settle();
    }
    void Contacts(GameObject& tool, int n) {
        for (int i = 0; i < n; ++i) s.Contact(tool);
    }
    bool SentOff(GameObject& tool) { return tool.GetComponent<DragObjects>()->check; }
    // Spraying done and the towel in place.
    void SprayDone() {
        Contacts(*s.waterSpray, 14);
        // Just over the 2 s a tool takes to leave; Settle then lets the next one slide in.
        s.world.StepSeconds(2.1);
        s.Settle();
    }
    // Wiping done, the glue laid and completed: the dryer in place.
    void ReadyToDry() {
        SprayDone();
        Contacts(*s.towel, 14);
        s.world.StepSeconds(2.1);
        // Completes the glue by calling the driver directly, which saves painting it stroke by
        // stroke.
        MaskingCompletionDriver::instance->MaskingCompleteFun();
        s.Settle();
    }
};

}  // namespace

TEST_F(Cleaning, ThirteenSprayContactsMakeTheCaseWetAndTheFourteenthSendsTheSprayAway) {
    Contacts(*s.waterSpray, 13);
    // 13 × 0.08 = 1.04: the alpha is not held at 1.
    EXPECT_NEAR(s.OverlayAlpha(), 1.04f, 1e-5f);
    EXPECT_FALSE(SentOff(*s.waterSpray));

    // Started by hand so that something is surely looping; otherwise the silence checked below
    // might mean only that nothing had played.
    s.sounds.manager->PlayLoop(s.sounds.manager->waterSpraySound);
    s.Contact(*s.waterSpray);
    EXPECT_TRUE(SentOff(*s.waterSpray));
    EXPECT_FALSE(s.Hit(*s.waterSpray).activeSelf());  // later contacts cannot count
    EXPECT_FLOAT_EQ(s.DryingAlpha(), 0.1f);
    EXPECT_EQ(s.sounds.Looping(), "");
    EXPECT_FALSE(s.towel->activeSelf());

    // It leaves to the left over 2 s; then the towel takes its place.
    s.world.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(s.waterSpray->transform().position().x, -20);
    EXPECT_FALSE(s.waterSpray->activeSelf());
    EXPECT_TRUE(s.towel->activeSelf());
}

TEST_F(Cleaning, ThirteenWipesBringTheWetnessToExactlyZeroAndTheFourteenthStartsTheGlue) {
    SprayDone();
    s.Contact(*s.towel);
    EXPECT_FLOAT_EQ(s.DryingAlpha(), 0);  // the first wipe clears the first child at once
    Contacts(*s.towel, 12);
    // EXPECT_EQ on purpose: the wipes must end on zero itself, and a remainder such as 1e-7 would
    // fail.
    EXPECT_EQ(s.OverlayAlpha(), 0.0f);
    EXPECT_EQ(s.sounds.OneShots("wipeSound"), 13);
    EXPECT_FALSE(SentOff(*s.towel));

    s.Contact(*s.towel);
    EXPECT_TRUE(SentOff(*s.towel));
    EXPECT_EQ(s.sounds.OneShots("rewardCollectSound"), 1);
    // Still 13: the last contact plays the reward sound in place of the wipe.
    EXPECT_EQ(s.sounds.OneShots("wipeSound"), 13);
    auto* drying = s.water->transform().GetChild(0)->GetComponent<SpriteRenderer>();
    // Full again but not drawn: the dryer later starts from this 1.
    EXPECT_FLOAT_EQ(drying->color.a, 1);
    EXPECT_FALSE(drying->enabled);
    auto* stars = s.driver->starParticle.get();
    EXPECT_TRUE(stars->gameObject().activeSelf());
    EXPECT_TRUE(stars->isPlaying());
    auto* shine = s.driver->simpleCase->GetComponent<ShineEffect>();
    EXPECT_TRUE(shine->enabled);
    EXPECT_TRUE(s.driver->_glueInstant.empty());

    // The towel leaves; the bottle and the glue canvas come.
    s.world.StepSeconds(2.1);
    EXPECT_FALSE(s.towel->activeSelf());
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Coloring Start"));
    EXPECT_TRUE(s.bottle->activeSelf());
    ASSERT_EQ(s.driver->_glueInstant.size(), 1u);
    GameObject& glue = *s.driver->_glueInstant[0];
    EXPECT_EQ(glue.GetComponent<MeshRenderer>()->sortingOrder, 10);
    auto* canvas = glue.GetComponent<PelmoMasking>();
    EXPECT_TRUE(canvas->isFollowObject);
    EXPECT_EQ(canvas->objectToFollow.get(), &s.bottle->transform().GetChild(0)->gameObject());

    // Sparkles and shine last 3 s from the last wipe.
    s.world.StepSeconds(0.8);
    // 2.1 + 0.8 = 2.9 s since the wipe, plus the contact's last few frames: just short of 3 s. The
    // next 0.2 s goes past it.
    EXPECT_TRUE(shine->enabled);
    s.world.StepSeconds(0.2);
    EXPECT_FALSE(stars->gameObject().activeSelf());
    EXPECT_FALSE(shine->enabled);
}

TEST_F(Cleaning, ThirteenDryerContactsLeaveTheDryingJustBelowZeroAndTheFourteenthOpensTheBar) {
    ReadyToDry();
    ASSERT_TRUE(s.dryer->activeSelf());
    EXPECT_FLOAT_EQ(s.DryingAlpha(), 1);
    Contacts(*s.dryer, 13);
    // 1 - 13 × 0.08 = -0.04: like the wetness, this alpha is not clamped.
    EXPECT_NEAR(s.DryingAlpha(), -0.04f, 1e-5f);
    EXPECT_TRUE(s.water->activeSelf());

    s.sounds.manager->PlayLoop(s.sounds.manager->hairDryerSound);
    s.Contact(*s.dryer);
    EXPECT_TRUE(SentOff(*s.dryer));
    EXPECT_EQ(s.sounds.Looping(), "");
    EXPECT_FALSE(s.water->activeSelf());
    // The bar waits until the dryer has gone, so it must still be closed here.
    EXPECT_FALSE(s.driver->MainItemBar->activeSelf());

    // The same line was already logged when the glue began; without clearing, the check at the end
    // would pass on the old one.
    s.log.Clear();
    s.world.StepSeconds(2.1);
    EXPECT_FALSE(s.dryer->activeSelf());
    EXPECT_TRUE(s.driver->MainItemBar->activeSelf());
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Coloring Start"));
}

TEST_F(Cleaning, ContactsOfOtherObjectsOrOnAnotherCarrierCountForNothing) {
    // Made far above the case and given its collider there, then moved onto the overlay, so that
    // it arrives as a complete object entering the area.
    GameObject& stray = s.world.Create("Sponge", Vector3{0, 30, 0});
    stray.AddComponent<BoxCollider2D>().size = {1, 1};
    stray.transform().SetPosition({0, 0, 0});
    s.world.Step();
    EXPECT_FLOAT_EQ(s.OverlayAlpha(), 0);

    // A second overlay under another name ignores the spray.
    s.water->SetName("Puddle");
    s.Contact(*s.waterSpray);
    EXPECT_FLOAT_EQ(s.OverlayAlpha(), 0);
}
