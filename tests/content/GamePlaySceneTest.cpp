// The gameplay scene as the decorating components expect it: every field of
// the driver set, the chosen case dressed, the objects found by name where
// the components look for them, and the canvas threshold reachable on every
// case.
#include <gtest/gtest.h>

#include <set>

#include "audio/BgSoundController.h"
#include "canvas/PelmoMasking.h"
#include "content/art/Art.h"
#include "decorate/BottleDrag.h"
#include "decorate/DragObjects.h"
#include "decorate/StickerHandler.h"
#include "decorate/TriggerScript.h"
#include "decorate/keyChainDrag.h"
#include "decorate/rotate.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIEventDispatcher.h"
#include "tests/support/gameplay/GamePlayFixture.h"

using namespace engine;

namespace {

// Names of the driver's scene references and pictures that are left empty.
class EmptyFields : public FieldVisitorBase {
public:
    std::set<std::string> empty;
    void Visit(const char* name, RefBase& v) override {
        if (!v.object()) empty.insert(name);
    }
    void VisitAsset(const char* name, const Asset* asset) override {
        if (!asset) empty.insert(name);
    }
    void BeginList(const char* name, size_t count) override {
        if (count == 0) empty.insert(name);
    }
};

std::string SpriteName(const SpriteRenderer* r) { return r && r->sprite ? r->sprite->name : std::string(); }

}  // namespace

TEST(GamePlayScene, SetsEveryDriverFieldTheGameNeeds) {
    GamePlayFixture game({.caseIndex = 2});
    game.Begin();
    EmptyFields fields;
    game.driver().Reflect(fields);
    // Filled during play, or pictures of the cases not chosen.
    const std::set<std::string> runtime{"rotateObj",       "hangingEmpty",     "_glueInstant", "_solidInstant",
                                        "_glitterInstant", "_mixColorInstant", "_artInstant",  "_stickerInstant"};
    for (const std::string& name : fields.empty) {
        if (runtime.contains(name) || name.starts_with("_caseSelection[")) continue;
        ADD_FAILURE() << name << " is not set";
    }
    const CaseSelection& chosen = game.driver()._caseSelection.at(2);
    EXPECT_EQ(game.driver()._caseSelection.size(), size_t(content::kCaseCount));
    EXPECT_EQ(chosen.solidColorCase.size(), size_t(content::kSolidColorCount));
    EXPECT_EQ(chosen.glitterColorCase.size(), size_t(content::kGlitterCount));
    EXPECT_EQ(chosen.mixColorCase.size(), size_t(content::kMixColorCount));
    EXPECT_EQ(chosen.artCase.size(), size_t(content::kArtCount));
    EXPECT_EQ(chosen.fullpatternTexture.size(), chosen.patternTexture.size());
    EXPECT_EQ(game.driver().textureSprite.size(), size_t(content::kTextureCount));
    EXPECT_GE(game.driver().PaintScroller.size(), 5u);
    for (const LogLine& line : game.log.lines()) EXPECT_NE(line.level, LogLevel::Error) << "at start: " << line.text;
}

TEST(GamePlayScene, ObjectsCarryTheNamesTheComponentsLookFor) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    // Each cleaning tool's hit area is its own child, known by name.
    for (auto [tool, hit] :
         {std::pair{d.WaterSprayObj, "Sprayhit"}, {d.WaterDryrerObj, "TowelHit"}, {d.HairDryrerObj, "DryerHit"}}) {
        ASSERT_TRUE(tool);
        EXPECT_NE(tool->GetComponent<DragObjects>(), nullptr) << tool->name();
        EXPECT_NE(tool->transform().Find(hit), nullptr) << tool->name() << " has no " << hit;
    }
    EXPECT_EQ(d.WaterSprayObj->name(), "SprayObj");
    EXPECT_EQ(d.HairDryrerObj->name(), "HairDryer");
    EXPECT_EQ(d.SprayObj->name(), "SprayBottle");
    EXPECT_NE(d.SprayObj->GetComponent<BottleDrag>(), nullptr);
    EXPECT_NE(d.glitterObj->GetComponent<BottleDrag>(), nullptr);

    // The water overlay is the wet case; its first child the dust.
    GameObject& water = game.At("CaseParent/CaseBody/Water");
    EXPECT_NE(water.GetComponent<TriggerScript>(), nullptr);
    EXPECT_EQ(water.GetComponent<SpriteRenderer>(), d.waterCase.get());
    EXPECT_EQ(water.transform().GetChild(0)->GetComponent<SpriteRenderer>(), d.dustCase.get());

    GameObject& sticker = *d.stickerPref;
    EXPECT_TRUE(sticker.CompareTag("Sticker"));
    EXPECT_NE(sticker.GetComponent<keyChainDrag>(), nullptr);
    for (const char* handle : {"Handles/Tick", "Handles/Cross"})
        EXPECT_NE(sticker.transform().Find(handle)->GetComponent<StickerHandler>(), nullptr) << handle;
    EXPECT_NE(sticker.transform().Find("Handles/Rotate")->GetComponent<rotate>(), nullptr);
    EXPECT_NE(d.hangingPref->GetComponent<keyChainDrag>(), nullptr);

    GameObject& music = game.At("BGSound");
    EXPECT_NE(music.GetComponent<BgSoundController>(), nullptr);
    EXPECT_TRUE(music.GetComponent<AudioSource>()->isPlaying());
    EXPECT_NE(game.At("EventSystem").GetComponent<UIEventDispatcher>(), nullptr);
    EXPECT_TRUE(game.At("Main Camera").CompareTag("MainCamera"));
}

// The canvas template's Complete threshold must be reachable on every case:
// painting reveals only the layer image's own pixels, so a fully glued case
// reaches 100 x (1 - 2 x body share) at best.
TEST(GamePlayScene, GlueThresholdIsReachableOnEveryCase) {
    GamePlayFixture game({.caseIndex = 0});
    game.Begin();
    const float complete = game.driver().casePrefab->GetComponent<PelmoMasking>()->Complete;
    for (int c = 0; c < content::kCaseCount; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        auto art = content::ArtLibrary::Shared().Case(c);
        const auto& pixels = art->glue->texture->pixels();
        size_t body = 0;
        for (size_t at = 3; at < pixels.size(); at += 4) body += pixels[at] != 0;
        const float share = float(body) / float(pixels.size() / 4);
        const float best = 100.0f * (1 - 2 * share);
        EXPECT_LT(best, complete - 10) << "a fully glued case would hardly pass the threshold";
        // The share of the case body the player must cover: enough to feel
        // done, not so much that the edges become a chore.
        const float needed = (1 - complete / 100) / 2 / share;
        EXPECT_GT(needed, 0.55f);
        EXPECT_LT(needed, 0.85f);
    }
}

class ChosenCase : public ::testing::TestWithParam<int> {};

TEST_P(ChosenCase, DressesTheCaseChosenOnTheSelectionScreen) {
    const int c = GetParam();
    GamePlayFixture game({.caseIndex = c});
    game.Begin();
    PhoneCaseManagerScript& d = game.driver();
    const std::string prefix = "case" + std::to_string(c) + "-";
    EXPECT_EQ(d.select, c);
    EXPECT_EQ(SpriteName(d.simpleCase.get()), prefix + "plain");
    EXPECT_EQ(SpriteName(d.waterCase.get()), prefix + "water");  // water alone, over the dust
    EXPECT_EQ(SpriteName(d.dustCase.get()), prefix + "dusty");
    EXPECT_EQ(d.simpleCase->GetComponent<SpriteMask>()->sprite, d.simpleCase->sprite);
    EXPECT_EQ(d._caseSelection.at(size_t(c)).glueCase->name, prefix + "glue");
}

INSTANTIATE_TEST_SUITE_P(Cases, ChosenCase, ::testing::Values(0, 3, 5));

TEST(GamePlayScene, AStoredCaseOutsideTheCatalogueShowsTheFirstCase) {
    GamePlayFixture game({.storedCase = 42});
    game.Begin();
    EXPECT_EQ(game.driver().select, 0);
    EXPECT_EQ(SpriteName(game.driver().simpleCase.get()), "case0-plain");
    int warned = 0;
    for (const LogLine& line : game.log.lines())
        warned += line.level == LogLevel::Warning && line.text.starts_with("CaseSelect 42 ");
    EXPECT_EQ(warned, 1);
}
