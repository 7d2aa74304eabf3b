// The scene's wiring of buttons to the driver, pressed as a player presses
// them: main bar tabs, item buttons by index, texture buttons by their place
// in the row, and the Next buttons through every stage.
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/gameplay/GamePlayFixture.h"

namespace {

// Whether two UI elements' rectangles on screen overlap.
bool Overlap(engine::GameObject& a, engine::GameObject& b) {
    const auto ra = dynamic_cast<engine::RectTransform&>(a.transform()).GetWorldCorners();
    const auto rb = dynamic_cast<engine::RectTransform&>(b.transform()).GetWorldCorners();
    return ra[0].x < rb[2].x && rb[0].x < ra[2].x && ra[0].y < rb[2].y && rb[0].y < ra[2].y;
}

}  // namespace

using namespace engine;

namespace {

// The decorating stage as the dryer leaves it: the item bar up.
void OpenItemBar(GamePlayFixture& game) {
    game.Begin();
    game.driver().MainItemBar->SetActive(true);
    game.hand.Frames(2);
}

void TapTab(GamePlayFixture& game, int tab) {
    game.hand.Tap(game.driver().MainItemBar->transform().GetChild(tab)->gameObject(), "tab");
    game.hand.Frames(2);
}

}  // namespace

TEST(GamePlayControls, EachMainBarTabOpensItsScrollerAndTheNextButton) {
    GamePlayFixture game({.caseIndex = 1});
    OpenItemBar(game);
    PhoneCaseManagerScript& d = game.driver();
    for (int tab : {2, 0, 5, 3}) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        TapTab(game, tab);
        for (size_t k = 0; k < d.PaintScroller.size(); ++k)
            EXPECT_EQ(d.PaintScroller[k]->activeInHierarchy(), int(k) == tab) << "scroller " << k;
        EXPECT_TRUE(d.nextBtn->activeInHierarchy());
    }
    EXPECT_EQ(d.PaintScroller[3]->name(), "PatternScroller");
    EXPECT_EQ(d.PaintScroller[4]->name(), "ArtScroller");
}

TEST(GamePlayControls, ItemButtonsLayTheItemTheyShow) {
    GamePlayFixture game({.caseIndex = 1});
    OpenItemBar(game);
    PhoneCaseManagerScript& d = game.driver();
    struct Case {
        int tab, item;
        const std::vector<Ref<GameObject>>* list;
        const std::vector<PhoneCaseManagerScript::SpriteRef>* looks;
        Ref<GameObject> tool;
    };
    const CaseSelection& chosen = d._caseSelection.at(1);
    for (const Case& c : {Case{0, 4, &d._solidInstant, &d.solidSprayBottles, d.SprayObj},
                          Case{1, 2, &d._glitterInstant, &d.glitterBrush, d.glitterObj},
                          Case{2, 5, &d._mixColorInstant, &d.mixColorSprayBottles, d.SprayObj}}) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        TapTab(game, c.tab);
        const size_t before = c.list->size();
        game.hand.Tap(game.ItemOf(d.PaintScroller[size_t(c.tab)], c.item), "item");
        ASSERT_EQ(c.list->size(), before + 1);
        EXPECT_EQ(d.sprayVal, c.item);
        EXPECT_TRUE(c.tool->activeInHierarchy());
        EXPECT_EQ(c.tool->GetComponent<SpriteRenderer>()->sprite, c.looks->at(size_t(c.item)));
    }
    // Patterns are the fourth scroller; the dropped picture is the item's.
    TapTab(game, 3);
    game.hand.Tap(game.ItemOf(d.PaintScroller[3], 2), "pattern");
    EXPECT_EQ(d.patternIndex, 2);
    EXPECT_EQ(d.texturePatternParent->GetChild(0)->GetComponent<SpriteRenderer>()->sprite,
              chosen.fullpatternTexture.at(2));
}

TEST(GamePlayControls, TextureButtonsGoByTheirPlaceInTheRow) {
    GamePlayFixture game({.caseIndex = 1});
    OpenItemBar(game);
    PhoneCaseManagerScript& d = game.driver();
    Image& holder = *d._caseSelection.at(1).textuerCanvasCase;
    TapTab(game, 5);
    game.hand.Tap(game.ItemOf(d.PaintScroller[5], 3), "texture");
    EXPECT_TRUE(holder.gameObject().activeSelf());
    EXPECT_EQ(holder.transform().GetChild(0)->GetComponent<Image>()->sprite, d.textureSprite.at(2));
    game.hand.Tap(game.ItemOf(d.PaintScroller[5], 0), "no texture");
    EXPECT_FALSE(holder.gameObject().activeSelf());
    EXPECT_TRUE(d.colorCheck);
}

// The decorating stage's Next stays up as the sticker stage's Next; leaving
// the stickers brings up the charm column, whose Next ends the charm stage.
TEST(GamePlayControls, TheNextButtonsWalkEveryStage) {
    GamePlayFixture game({.caseIndex = 1});
    OpenItemBar(game);
    PhoneCaseManagerScript& d = game.driver();
    TapTab(game, 0);
    game.hand.Tap(*d.nextBtn, "Next");
    EXPECT_EQ(d.scrollerCount, 1);
    EXPECT_TRUE(d.stickerScroller->activeInHierarchy());
    EXPECT_FALSE(d.MainItemBar->activeInHierarchy());
    ASSERT_TRUE(d.nextBtn->activeInHierarchy()) << "the sticker stage has no Next";

    game.hand.Tap(*d.nextBtn, "the sticker stage's Next");
    EXPECT_EQ(d.scrollerCount, 2);
    EXPECT_FALSE(d.nextBtn->activeInHierarchy());
    EXPECT_FALSE(d.stickerScroller->activeInHierarchy());
    EXPECT_TRUE(d.hangingScroller->activeInHierarchy());

    game.hand.Tap(game.At("Canvas/HangingScroller/CharmNext"), "the charm stage's Next");
    EXPECT_EQ(d.scrollerCount, 3);
    EXPECT_FALSE(d.hangingScroller->activeInHierarchy());
    EXPECT_EQ(game.Logged("Complete "), 1);
    EXPECT_TRUE(game.hand.WaitFor([&] { return d.doneBtn->activeInHierarchy(); }, 8, "the done button"));
    EXPECT_EQ(game.Logged("Next Buttone CLick"), 3);
}

TEST(GamePlayControls, TheHintFollowsThePlayer) {
    GamePlayFixture game({.caseIndex = 1});
    OpenItemBar(game);
    PhoneCaseManagerScript& d = game.driver();
    d.WaterSprayObj->SetActive(false);
    game.hand.Frames(1);
    const Text& hint = *game.At("Canvas/Hint/HintTxt").GetComponent<Text>();
    EXPECT_EQ(hint.text, "Open a tab below");
    TapTab(game, 0);
    EXPECT_EQ(hint.text, "Pick a decoration below");
    // The charm stage, while the show runs behind it.
    d.MainItemBar->SetActive(false);
    d.PaintScroller[0]->SetActive(false);
    d.finalCanvas->SetActive(true);
    d.backBtn->SetActive(false);  // as the show hides it
    d.hangingScroller->SetActive(true);
    game.hand.Frames(1);
    EXPECT_EQ(hint.text, "Hang a charm, then tap Show it");
    d.hangingScroller->SetActive(false);
    game.hand.Frames(1);
    EXPECT_EQ(hint.text, "Everyone loves your case!");
    d.backBtn->SetActive(true);  // the panel declined
    game.hand.Frames(1);
    EXPECT_EQ(hint.text, "All done! Back for a new case");
    // Raised into the top bar, it leaves the buttons there in sight.
    for (const char* button : {"Canvas/SettingBtn", "Canvas/CoinPill"}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(Overlap(game.At("Canvas/Hint"), game.At(button)));
    }
    EXPECT_FALSE(Overlap(game.At("Canvas/Hint"), *d.backBtn));
}
