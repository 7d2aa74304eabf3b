/*
 * Checks how paint layers stack up on the phone case. Laying a glue, solid, glitter, mixed or art
 * layer adds a new canvas under the selected case's casePos or to its kind's list, and the canvas
 * takes the next sorting order, starting at 10 for the glue. The fixture lays the glue first, so
 * the tests in it count colour layers from 11. The tests also follow the side effects: which
 * canvases stop taking touches, which tool is shown, the eight-second wait before an art layer,
 * the single opening of the drying stage and the refusal of bad indexes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "canvas/PelmoMasking.h"
#include "content/art/ArtLibrary.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

using Objects = PhoneCaseManagerScript::Objects;

// A canvas counts as frozen when its collider is off and both touch flags are set; one of the
// three alone is not enough. Both components are dereferenced unchecked, so pass a canvas that has
// a MeshCollider and a PelmoMasking.
bool Frozen(const GameObject& canvas) {
    auto* c = canvas.GetComponent<PelmoMasking>();
    return !canvas.GetComponent<MeshCollider>()->enabled && c->stopTouch && c->enableTouch;
}
int Order(const GameObject& layer) { return layer.GetComponent<MeshRenderer>()->sortingOrder; }
// Reads the texture from the template object, not from the layer in the list, so it tells which
// picture the latest lay put on the template. A material without a texture gives an empty string,
// which makes a comparison fail instead of crashing.
std::string TemplatePicture(const Ref<GameObject>& templ) {
    auto t = templ->GetComponent<MeshRenderer>()->material().mainTexture();
    return t ? t->name : std::string();
}

class Layers : public DecorateTest {
protected:
    // The base set-up must run first because it provides d and s. The step afterwards lets the
    // world process the new glue canvas before a test looks at it.
    void SetUp() override {
        DecorateTest::SetUp();
        d->GlueMaskingInstantiate();
        s.world.Step();
    }
};

}  // namespace

// The glue takes order 10, the driver's starting sortOrder. It must sit under the first case's
// casePos with zero offset and unit scale, so that it covers the case exactly, and it follows the
// first child of SprayObj.
TEST_F(Layers, TheGlueLayerIsTheFirstCanvasAndFollowsTheNozzle) {
    ASSERT_EQ(d->_glueInstant.size(), 1u);
    GameObject& glue = *d->_glueInstant[0];
    EXPECT_TRUE(glue.activeSelf());
    EXPECT_EQ(Order(glue), 10);
    EXPECT_EQ(TemplatePicture(d->casePrefab), s.CaseArt(0)->glue->name);
    EXPECT_EQ(glue.transform().parent(), d->_caseSelection[0].casePos.get());
    EXPECT_EQ(glue.transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(glue.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(glue.GetComponent<PelmoMasking>()->objectToFollow.get(),
              &d->SprayObj->transform().GetChild(0)->gameObject());
    EXPECT_EQ(s.sounds.OneShots("scrolerItemClick"), 1);
    EXPECT_FALSE(d->colorCheck);  // glue is not a colour
}

TEST(ColourLayers, EachKindFreezesTheGlueAndItsOwnNewestCanvasAndDressesItsTool) {
    // The lambdas in the table capture this pointer by reference. It can therefore be null while
    // the table is built, but it must point at the new fixture's driver before k.lay is called.
    PhoneCaseManagerScript* d = nullptr;
    struct Kind {
        const char* name;
        std::function<void(int)> lay;
        // A pointer to member names the list without needing a driver; d->*k.list below binds it
        // to the driver of the current round.
        Objects PhoneCaseManagerScript::*list;
        std::string image;     // of item 1 of case 0
        std::string toolLook;  // of item 1
        bool sprayShown;       // else the glitter brush
        bool mixLayers;
    };
    const auto art = content::ArtLibrary::Shared().Case(0);
    const content::ToolArt& tools = content::ArtLibrary::Shared().Common().tools;
    for (const Kind& k : {
             Kind{"solid", [&](int i) { d->SolidColorMaskingInstantiate(i); }, &PhoneCaseManagerScript::_solidInstant,
                  art->solid[1]->name, tools.solidSprayBottles[1]->name, true, false},
             Kind{"glitter", [&](int i) { d->GlitterMaskingInstantiate(i); }, &PhoneCaseManagerScript::_glitterInstant,
                  art->glitter[1]->name, tools.glitterBrushes[1]->name, false, false},
             Kind{"mixed", [&](int i) { d->MixColorMaskingInstantiate(i); }, &PhoneCaseManagerScript::_mixColorInstant,
                  art->mixColor[1]->name, tools.mixColorSprayBottles[1]->name, true, true},
         }) {
        SCOPED_TRACE(k.name);
        // A new fixture for each kind restarts the sorting order, the sound counts and the lists,
        // so the same numbers hold in all three rounds.
        DecorateFixture fresh;
        fresh.Begin();
        d = fresh.driver;
        d->GlueMaskingInstantiate();
        fresh.world.Step();
        GameObject& glue = *d->_glueInstant[0];

        k.lay(1);
        fresh.world.Step();
        Objects& list = d->*k.list;
        ASSERT_EQ(list.size(), 1u);
        EXPECT_TRUE(Frozen(glue));
        EXPECT_FALSE(Frozen(*list[0]));
        // The glue has 10, so the first colour layer gets 11, and the repeat further down gets 12.
        EXPECT_EQ(Order(*list[0]), 11);
        EXPECT_EQ(TemplatePicture(d->casePrefab), k.image);
        EXPECT_TRUE(d->colorCheck);
        EXPECT_FALSE(d->textureCheckComplete);
        EXPECT_EQ(d->sprayVal, 1);

        // The solid and mixed kinds use the spray and the glitter kind uses the brush. Showing one
        // tool must hide the other, so both are checked.
        GameObject& tool = k.sprayShown ? *d->SprayObj : *d->glitterObj;
        GameObject& other = k.sprayShown ? *d->glitterObj : *d->SprayObj;
        EXPECT_TRUE(tool.activeSelf());
        EXPECT_FALSE(other.activeSelf());
        EXPECT_EQ(SpriteName(*tool.GetComponent<SpriteRenderer>()), k.toolLook);
        if (k.sprayShown) {
            auto& spray = *d->sprayParticle;
            // The mixed spray always sprays the first colour, with its two extra layers.
            EXPECT_EQ(spray.main.startColor, d->solidColor[k.mixLayers ? 0 : 1]);
            // The two children of the spray are its extra layers, on for the mixed kind and off
            // for the solid one. The glitter round skips this block because its tool is not the
            // spray.
            EXPECT_EQ(spray.transform().GetChild(0)->gameObject().activeSelf(), k.mixLayers);
            EXPECT_EQ(spray.transform().GetChild(1)->gameObject().activeSelf(), k.mixLayers);
        }

        // The same item again: a second canvas above, the first one frozen.
        k.lay(1);
        fresh.world.Step();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(Frozen(*list[0]));
        EXPECT_FALSE(Frozen(*list[1]));
        EXPECT_EQ(Order(*list[1]), 12);
        // Three clicks: one for the glue and one for each of the two lays of this kind.
        EXPECT_EQ(fresh.sounds.OneShots("scrolerItemClick"), 3);
    }
}

// Freezing looks at the glue and at the same kind's list, so a solid, a glitter and a mixed canvas
// can all be live together. The orders run 10 for the glue, then 11, 12 and 13, whatever the kind.
TEST_F(Layers, ANewKindLeavesTheNewestCanvasOfAnotherKindLive) {
    d->SolidColorMaskingInstantiate(0);
    d->GlitterMaskingInstantiate(2);
    d->MixColorMaskingInstantiate(1);
    s.world.Step();
    EXPECT_FALSE(Frozen(*d->_solidInstant.back()));
    EXPECT_FALSE(Frozen(*d->_glitterInstant.back()));
    EXPECT_FALSE(Frozen(*d->_mixColorInstant.back()));
    EXPECT_EQ(Order(*d->_mixColorInstant.back()), 13);
}

TEST_F(Layers, TheArtTimerHidesEveryDecorationForEightSecondsThenLaysTheArtOnTop) {
    d->MixColorMaskingInstantiate(0);
    // Opens scroller 4 and, on the next line, the pattern is switched on, so there is something
    // for the art layer to hide, bring back or remove.
    d->MainitemButtonPressed(4);
    s.pattern->SetActive(true);
    s.world.Step();
    GameObject& anim = *d->ArtAnim;
    // An unusual x scale is set so that a timer that reset or animated it would be noticed.
    anim.transform().SetLocalScale({1.5f, 1, 1});

    d->ArtColorMaskingInstantiate(2);
    // Unlike a new colour, an art layer freezes the canvas of another kind, and it does so at the
    // call, before the wait starts.
    EXPECT_TRUE(Frozen(*d->_mixColorInstant.back()));
    EXPECT_TRUE(Frozen(*d->_glueInstant.back()));
    EXPECT_TRUE(anim.activeSelf());
    // Writing &* turns the references into plain pointers, so that the braced list has a single
    // element type to loop over.
    for (auto* hidden : {&*d->SprayObj, &*d->glitterObj, &*d->nextBtn, &*d->MainItemBar, &*d->PaintScroller[4]})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    EXPECT_TRUE(d->colorCheck);

    // Stops two fixed steps short of eight seconds, where no art layer may exist yet. The two
    // steps that follow cross the limit, which pins the delay without depending on the exact step
    // at which it fires.
    s.world.StepSeconds(8 - 2 * s.world.fixedStep);
    EXPECT_TRUE(d->_artInstant.empty());
    EXPECT_FLOAT_EQ(anim.transform().localScale().x, 1.5f);  // the timer holds the scale
    s.world.StepSeconds(2 * s.world.fixedStep);
    ASSERT_EQ(d->_artInstant.size(), 1u);
    GameObject& art = *d->_artInstant[0];
    EXPECT_EQ(TemplatePicture(d->artObject), s.CaseArt(0)->art[2]->name);
    EXPECT_EQ(Order(art), 12);  // above the glue (10) and the mixed layer (11)
    EXPECT_EQ(art.transform().parent(), d->_caseSelection[0].casePos.get());
    EXPECT_FALSE(anim.activeSelf());
    EXPECT_FALSE(s.pattern->activeSelf());  // an art layer removes the pattern
    EXPECT_EQ(SpriteName(*s.pattern->GetComponent<SpriteRenderer>()), "");
    for (auto* back : {&*d->nextBtn, &*d->MainItemBar, &*d->PaintScroller[4]}) EXPECT_TRUE(back->activeSelf());
    // One for the mixed layer and one for the art layer; a single colour leaves it at 1.
    EXPECT_EQ(d->sprayVal, 2);
}

TEST_F(Layers, TheGlueCompletionOpensDryingOnceWhicheverCanvasCalls) {
    GameObject& glue = *d->_glueInstant[0];
    auto* canvas = glue.GetComponent<PelmoMasking>();
    // A loop is started by hand so that the completion has a sound to stop.
    s.sounds.manager->PlayLoop(s.sounds.manager->bottleSpraySound);

    MaskingCompletionDriver::instance->MaskingCompleteFun();
    EXPECT_TRUE(d->gluecheck);
    EXPECT_EQ(s.sounds.Looping(), "");
    EXPECT_EQ(canvas->state().pixels, canvas->state().clearPixels);  // the whole glue shows
    EXPECT_TRUE(d->HairDryrerObj->activeSelf());
    EXPECT_FALSE(d->SprayObj->activeSelf());

    // A later call, from a colour canvas, changes nothing.
    d->HairDryrerObj->SetActive(false);
    d->SolidColorMaskingInstantiate(0);
    s.sounds.manager->PlayLoop(s.sounds.manager->bottleSpraySound);
    MaskingCompletionDriver::instance->MaskingCompleteFun();
    EXPECT_FALSE(d->HairDryrerObj->activeSelf());
    EXPECT_TRUE(d->SprayObj->activeSelf());
    EXPECT_EQ(s.sounds.Looping(), "bottleSpraySound");
}

TEST_F(Layers, AnItemIndexTheListsDoNotHoldLaysNothing) {
    // Past the end of the longest list (the solids) and before the start.
    for (int bad : {-1, content::kSolidColorCount}) {
        d->SolidColorMaskingInstantiate(bad);
        d->GlitterMaskingInstantiate(bad);
        d->MixColorMaskingInstantiate(bad);
        d->ArtColorMaskingInstantiate(bad);
    }
    // Nine seconds is longer than the eight-second art wait, so an art layer wrongly started by a
    // bad index would have landed in its list by now.
    s.world.StepSeconds(9);
    EXPECT_TRUE(d->_solidInstant.empty() && d->_glitterInstant.empty() && d->_mixColorInstant.empty() &&
                d->_artInstant.empty());
    EXPECT_FALSE(d->colorCheck);
    EXPECT_FALSE(Frozen(*d->_glueInstant[0]));
    // The valid indexes run from 0 to the count minus one, so the count itself is the first index
    // past the end and appears twice in the message, as the entry asked for and as the size.
    const std::string solids = std::to_string(content::kSolidColorCount);
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "solid colour has no entry " + solids + " (it holds " + solids + ")"));
    EXPECT_TRUE(s.log.Contains(LogLevel::Error,
                               "artCase has no entry -1 (it holds " + std::to_string(content::kArtCount) + ")"));
}
