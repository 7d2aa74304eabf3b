/*
 * Checks what the scene looks like right after it begins and how it copes with bad input. The
 * stored case index selects the art that the driver puts on the plain, water and dust pictures and
 * on the sticker mask, and an index outside the catalogue falls back to case 0 with a warning. Bad
 * button indexes and unset references are logged by name, and the rest of the call still runs.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

struct Dressed {
    std::string simple, mask, water, dust;
};

// Copies the names of the four pictures as they are now. The mask's sprite is dereferenced
// unchecked, so call this after Begin has dressed the case.
Dressed LooksOf(DecorateFixture& s) {
    auto& d = *s.driver;
    return {SpriteName(*d.simpleCase), d.simpleCase->GetComponent<SpriteMask>()->sprite->name, SpriteName(*d.waterCase),
            SpriteName(*d.dustCase)};
}

}  // namespace

// Valid indexes run from 0 to kCaseCount - 1, and both neighbours of that range are tried. With no
// stored index the first case is shown without a warning, while an index out of range shows the
// same case with one.
TEST(SceneStart, DressesTheStoredCaseAndPublishesTheDriver) {
    struct Case {
        std::optional<int> stored;
        int shown;
        bool warned;
    };
    for (Case c : {Case{std::nullopt, 0, false}, Case{1, 1, false},
                   Case{content::kCaseCount - 1, content::kCaseCount - 1, false},
                   // A stored index the catalogue does not hold shows the first case.
                   Case{content::kCaseCount, 0, true}, Case{-1, 0, true}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        // The stored index has to be in place before Begin, because the driver reads it while the
        // scene starts.
        DecorateFixture s({.caseSelect = c.stored});
        s.Begin();
        const auto art = s.CaseArt(c.shown);
        Dressed looks = LooksOf(s);
        EXPECT_EQ(looks.simple, art->plain->name);
        EXPECT_EQ(looks.mask, art->plain->name);  // fixed stickers are clipped to this outline
        EXPECT_EQ(looks.water, art->water->name);
        EXPECT_EQ(looks.dust, art->dusty->name);
        EXPECT_EQ(s.driver->select, c.shown);
        // The text is built for the quiet rows too, where it must be absent; value_or(0) merely
        // gives the row without an index a number to print.
        const std::string warning = "CaseSelect " + std::to_string(c.stored.value_or(0)) +
                                    " is not in the catalogue of " + std::to_string(content::kCaseCount) +
                                    " cases; the first case is shown";
        EXPECT_EQ(s.log.Contains(LogLevel::Warning, warning), c.warned);
        // Both static instances must lead to the same driver, since canvases report completion
        // through the one and other code can reach the driver through the other.
        EXPECT_EQ(PhoneCaseManagerScript::instance.get(), s.driver);
        EXPECT_EQ(MaskingCompletionDriver::instance.get(), s.driver);
    }
}

TEST(SceneStart, ShowsTheWaterSprayAndClearsThePattern) {
    DecorateFixture s;
    s.Begin();
    EXPECT_TRUE(s.waterSpray->activeSelf());
    EXPECT_EQ(SpriteName(*s.pattern->GetComponent<SpriteRenderer>()), "");
    EXPECT_EQ(s.driver->sortOrder, 10);
    EXPECT_EQ(s.driver->scrollerCount, 0);
    EXPECT_FALSE(s.driver->colorCheck || s.driver->stickerCheck || s.driver->hangingCheck);
}

TEST(MainItemBar, ShowsOnlyTheChosenScrollerAndTheNextButton) {
    DecorateFixture s;
    s.Begin();
    auto& scrollers = s.driver->PaintScroller;
    const int n = static_cast<int>(scrollers.size());
    // Two scrollers are opened by hand, so the press has to close them and not merely open its
    // own.
    scrollers[0]->SetActive(true);
    scrollers[4]->SetActive(true);

    // Called by name, as a scene button would do it, while the bad index below goes straight to
    // the method.
    s.Call("MainitemButtonPressed", 2);
    for (int i = 0; i < n; ++i) EXPECT_EQ(scrollers[i]->activeSelf(), i == 2) << i;
    EXPECT_TRUE(s.nextButton->activeSelf());
    EXPECT_EQ(s.sounds.OneShots("mainScrollerClick"), 1);

    // A button index the bar does not hold hides them all and says so.
    s.driver->MainitemButtonPressed(9);
    for (int i = 0; i < n; ++i) EXPECT_FALSE(scrollers[i]->activeSelf()) << i;
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "PaintScroller has no entry 9 (it holds " + std::to_string(n) + ")"));
}

TEST(SceneStart, AMissingSceneReferenceIsNamedAndSkipped) {
    DecorateFixture s;
    // Cleared before Begin, so the driver starts without it. The button press must then log the
    // missing name and still open scroller 1.
    s.driver->nextBtn = nullptr;
    s.Begin();
    s.driver->MainitemButtonPressed(1);
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "PhoneCaseManagerScript: nextBtn is not set in the scene"));
    EXPECT_TRUE(s.driver->PaintScroller[1]->activeSelf());
}
