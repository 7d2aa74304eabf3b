/*
 * Walks the decorating scene through its Next presses and checks what one stage leaves for the
 * following one. The driver d counts the presses in scrollerCount, and that count decides what a
 * press does: the first ends decorating, the second fixes the stickers and starts the final show,
 * the third fixes the charm and runs the show again, and later ones just count. Tests click a real
 * button where the button itself matters and call NextScrollerBtn directly to get past earlier
 * stages, so the number of calls before a click sets the stage under test.
 */
#include <gtest/gtest.h>

#include "canvas/PelmoMasking.h"
#include "decorate/keyChainDrag.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

// The component is dereferenced unchecked, so pass a canvas that carries PelmoMasking; an art
// layer has none.
bool Frozen(const Ref<GameObject>& canvas) { return canvas->GetComponent<PelmoMasking>()->stopTouch; }

class NextButton : public DecorateTest {
protected:
    void SetUp() override {
        DecorateTest::SetUp();
        s.ClearCleaningStage();
    }
    // A decorated case: glue, one layer of each painted kind, an art layer.
    void Decorate() {
        d->GlueMaskingInstantiate();
        d->SolidColorMaskingInstantiate(0);
        d->GlitterMaskingInstantiate(1);
        d->MixColorMaskingInstantiate(2);
        d->ArtColorMaskingInstantiate(0);
        s.world.StepSeconds(8.1);
    }
    // Shows the button first, so a test can click it without playing up to the point where the
    // game would reveal it.
    void PressNext(GameObject& button) {
        button.SetActive(true);
        s.Press(button);
    }
};

}  // namespace

TEST_F(NextButton, TheFirstPressLeavesDecoratingFreezingOnlyThePaintedCanvases) {
    Decorate();
    d->MainitemButtonPressed(1);
    d->SprayObj->SetActive(true);
    d->MainItemBar->SetActive(true);
    // Started by hand so that the press has a loop to silence.
    s.sounds.manager->PlayLoop(s.sounds.manager->bottleSpraySound);

    PressNext(*s.nextButton);
    EXPECT_EQ(d->scrollerCount, 1);
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 1);
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Next Buttone CLick"));
    for (const auto& scroller : d->PaintScroller) EXPECT_FALSE(scroller->activeSelf());
    // Decorate adds one layer of each kind, so back() is that kind's sole canvas.
    EXPECT_TRUE(Frozen(d->_solidInstant.back()));
    EXPECT_TRUE(Frozen(d->_glitterInstant.back()));
    EXPECT_TRUE(Frozen(d->_mixColorInstant.back()));
    // The glue was frozen by the first colour; the art layer has no canvas to freeze.
    EXPECT_TRUE(d->_artInstant.back()->activeSelf());
    for (auto* hidden : {&*d->glitterObj, &*d->SprayObj, &*d->MainItemBar}) EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(d->stickerScroller->activeSelf());
    EXPECT_EQ(s.sounds.Looping(), "");
    EXPECT_TRUE(s.nextButton->activeSelf());  // the first Next stays: it is the sticker stage's Next too
}

TEST(FirstNext, ABurntPatternSurvivesOnlyIfNoLayerCameAfterTheBurn) {
    struct Case {
        const char* name;
        bool layerAfterBurn;
        bool burnt;
        bool survives;
    };
    // Same steps, two switches: burning alone keeps the pattern, a colour laid after the burn
    // loses it, and a pattern left unburnt goes too.
    for (Case c : {Case{"burnt", false, true, true}, Case{"burnt then covered", true, true, false},
                   Case{"dropped, never burnt", false, false, false}}) {
        SCOPED_TRACE(c.name);
        DecorateFixture fresh;
        fresh.Begin();
        auto& dr = *fresh.driver;
        dr.GlueMaskingInstantiate();
        dr.PatternTextureClickFun(1);
        fresh.world.StepSeconds(1);
        if (c.burnt) dr.PatterComplete();
        if (c.layerAfterBurn) dr.SolidColorMaskingInstantiate(0);
        dr.NextScrollerBtn();
        // Hiding the object and clearing its sprite both count as gone.
        const bool shown = fresh.pattern->activeSelf() && fresh.pattern->GetComponent<SpriteRenderer>()->sprite;
        EXPECT_EQ(shown, c.survives);
    }
}

TEST_F(NextButton, TheSecondPressFixesEveryStickerAndStartsTheShow) {
    d->NextScrollerBtn();
    s.Press(s.StickerButton(0));
    s.Press(s.StickerButton(1));
    s.Settle();
    GameObject& kept = *d->_stickerInstant[0];
    // Removed with its cross, a sticker is hidden but still listed, so the press reaches it as
    // well and must not show it again.
    GameObject& removed = *d->_stickerInstant[1];
    s.PointerDown(removed.transform().Find("Handles/Cross")->position());
    s.PointerUp(removed.transform().Find("Handles/Cross")->position());
    ASSERT_FALSE(removed.activeSelf());

    PressNext(*s.nextButton);
    EXPECT_EQ(d->scrollerCount, 2);
    EXPECT_FALSE(s.nextButton->activeSelf());  // the pressed Next goes
    for (GameObject* sticker : {&kept, &removed}) {
        EXPECT_FALSE(sticker->transform().GetChild(0)->gameObject().activeSelf());
        EXPECT_TRUE(sticker->GetComponent<keyChainDrag>()->check);
        EXPECT_EQ(sticker->GetComponent<SpriteRenderer>()->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    }
    EXPECT_EQ(kept.tag(), "Sticker");  // tags stay as they are
    EXPECT_FALSE(removed.activeSelf());
    EXPECT_FALSE(d->_slider->gameObject().activeSelf());
    EXPECT_FALSE(d->stickerScroller->activeSelf());
    s.world.StepSeconds(1.05);
    EXPECT_FALSE(d->woodenBoard->activeSelf());  // the show has begun
}

TEST_F(NextButton, TheThirdPressFixesTheCharmAndRunsTheShowAgain) {
    d->NextScrollerBtn();
    d->NextScrollerBtn();
    // Takes the first show past its one-second mark, where it hides backBtn; the hiding checked
    // below must then come from the second run.
    s.world.StepSeconds(5);
    d->hangingScroller->SetActive(true);
    s.Press(s.CharmButton(1));
    s.Settle();
    d->backBtn->SetActive(true);

    PressNext(*s.charmNext);
    EXPECT_EQ(d->scrollerCount, 3);
    EXPECT_FALSE(s.charmNext->activeSelf());
    EXPECT_FALSE(d->hangingScroller->activeSelf());
    EXPECT_TRUE(d->hangingEmpty->GetComponent<keyChainDrag>()->check);
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Complete "));
    s.world.StepSeconds(1.05);
    EXPECT_FALSE(d->backBtn->activeSelf());
}

TEST_F(NextButton, AFourthAndLaterPressOnlyCount) {
    for (int i = 0; i < 3; ++i) d->NextScrollerBtn();
    // Outlasts the show started by the third call, so that nothing it does can be mistaken for an
    // effect of the later presses.
    s.world.StepSeconds(12);
    s.world.time().timeScale = 1;
    GameObject& next = *s.nextButton;
    next.SetActive(true);
    d->stickerScroller->SetActive(true);
    d->backBtn->SetActive(true);
    s.log.Clear();

    for (int press = 4; press <= 5; ++press) {
        s.Press(next);
        EXPECT_EQ(d->scrollerCount, press);
    }
    s.world.StepSeconds(2);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_TRUE(d->stickerScroller->activeSelf());
    EXPECT_TRUE(d->backBtn->activeSelf());  // no show starts
    EXPECT_EQ(s.log.Count("Next Buttone CLick"), 2);
    // The log was cleared after the three direct calls but the sound record was not, so their
    // clicks add to the two presses: 2 + 3 = 5.
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 2 + 3);
}
