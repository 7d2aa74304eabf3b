// Coating layers: glue, solid colour, glitter, mixed colour and art. Each new
// layer is a clone of a template laid under the case and drawn above every
// earlier one; laying one freezes the canvases it replaces.
#include <string>

#include "audio/SoundCalls.h"
#include "canvas/PelmoMasking.h"
#include "decorate/ObjectParts.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/SceneRefs.h"
#include "platform/core/World.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

// What sets the three painted colour kinds apart.
struct PhoneCaseManagerScript::ColourKind {
    const char* name;
    // The lists and the dressing step are member pointers, so LayColourLayer can serve three kinds
    // with one body and read the images from whichever case is chosen at the time of the tap.
    Sprites CaseSelection::*images;
    // Canvases of this kind in laying order, the newest at the back; FreezeNewest relies on that
    // order.
    Objects PhoneCaseManagerScript::*list;
    Sprites PhoneCaseManagerScript::*toolLooks;
    void (PhoneCaseManagerScript::*dressTool)();
    bool needsParticleColour;  // the solid spray takes solidColor[ind]
};

const PhoneCaseManagerScript::ColourKind PhoneCaseManagerScript::kSolid{"solid colour",
                                                                        &CaseSelection::solidColorCase,
                                                                        &PhoneCaseManagerScript::_solidInstant,
                                                                        &PhoneCaseManagerScript::solidSprayBottles,
                                                                        &PhoneCaseManagerScript::SolidSprayBottle,
                                                                        true};
const PhoneCaseManagerScript::ColourKind PhoneCaseManagerScript::kGlitter{"glitter",
                                                                          &CaseSelection::glitterColorCase,
                                                                          &PhoneCaseManagerScript::_glitterInstant,
                                                                          &PhoneCaseManagerScript::glitterBrush,
                                                                          &PhoneCaseManagerScript::GlitterBrushFun,
                                                                          false};
const PhoneCaseManagerScript::ColourKind PhoneCaseManagerScript::kMixColour{
    "mixed colour",
    &CaseSelection::mixColorCase,
    &PhoneCaseManagerScript::_mixColorInstant,
    &PhoneCaseManagerScript::mixColorSprayBottles,
    &PhoneCaseManagerScript::MixColorSprayBottleFun,
    false};

// Glue passes followNozzle, so its canvas follows the first child of SprayObj. It leaves
// colorCheck alone, so glue by itself earns no colour reward.
void PhoneCaseManagerScript::GlueMaskingInstantiate() {
    sound::Effect(&SoundManager::scrolerItemClick);
    const CaseSelection* chosen = Case();
    engine::GameObject* templ = Need(*this, casePrefab);
    if (!chosen || !templ) return;
    LayLayer(*templ, chosen->glueCase, _glueInstant, /*followNozzle=*/true);
}

void PhoneCaseManagerScript::SolidColorMaskingInstantiate(int ind) { LayColourLayer(kSolid, ind); }
void PhoneCaseManagerScript::GlitterMaskingInstantiate(int ind) { LayColourLayer(kGlitter, ind); }
void PhoneCaseManagerScript::MixColorMaskingInstantiate(int ind) { LayColourLayer(kMixColour, ind); }

// Everything looked up by index is checked before any state changes, so a bad index leaves the
// current canvas live and sprayVal and the tool as they were. With solid index 2,
// solidColorCase[2], solidSprayBottles[2] and solidColor[2] must all exist; then the old canvases
// freeze, the new one is laid and the spray is dressed from the same index.
void PhoneCaseManagerScript::LayColourLayer(const ColourKind& kind, int ind) {
    const CaseSelection* chosen = Case();
    engine::GameObject* templ = Need(*this, casePrefab);
    if (!chosen || !templ) return;
    // A button whose index the lists do not hold lays nothing.
    const SpriteRef* image = ItemAt(*this, chosen->*kind.images, ind, kind.name);
    if (!image || !ItemAt(*this, this->*kind.toolLooks, ind, kind.name)) return;
    if (kind.needsParticleColour && !ItemAt(*this, solidColor, ind, "solidColor")) return;

    sound::Effect(&SoundManager::scrolerItemClick);
    colorCheck = true;
    FreezeNewest(_glueInstant);
    // Must run before LayLayer, which appends to this list: afterwards the newest entry would be
    // the canvas the player is about to paint.
    FreezeNewest(this->*kind.list);
    // A pattern burnt in earlier now lies under this layer, so LeaveDecorating will discard it.
    textureCheckComplete = false;
    LayLayer(*templ, *image, this->*kind.list);
    // Set ahead of the dressing call, since ShowTool and SolidSprayBottle index their lists with
    // it.
    sprayVal = ind;
    (this->*kind.dressTool)();
}

// Unlike the colour layers, art is laid after a wait: this starts an animation and a timer, and
// LayArt puts the layer down when the timer ends. The index is checked here, before the controls
// are hidden, so a bad one does not cost the player the wait.
void PhoneCaseManagerScript::ArtColorMaskingInstantiate(int ind) {
    const CaseSelection* chosen = Case();
    if (!chosen || !ItemAt(*this, chosen->artCase, ind, "artCase")) return;
    engine::GameObject* anim = Need(*this, ArtAnim);
    if (!anim) return;

    sound::Effect(&SoundManager::scrolerItemClick);
    colorCheck = true;
    FreezeNewest(_glueInstant);
    FreezeNewest(_mixColorInstant);
    Hide(SprayObj);
    Hide(glitterObj);
    textureCheckComplete = false;
    Hide(nextBtn);
    Hide(MainItemBar);
    if (const ObjectRef* artScroller = ItemAt(*this, PaintScroller, 4, "PaintScroller")) Hide(*artScroller);

    anim->SetActive(true);
    if (auto* animator = anim->GetComponent<engine::Animator>()) animator->Restart();
    // The art timer: 8 s of game time, holding the x scale where it is.
    const float xScale = anim->transform().localScale().x;
    // Scaling to the present value changes nothing on screen; the tween is there for its
    // completion call. The index is captured by value because this function has long returned by
    // then.
    engine::Tween::ScaleX(anim->transform(), xScale, 8).OnComplete([self = Self(), ind] {
        if (self) self->LayArt(ind);
    });
}

// The controls come back at the end even when the case, template or image is missing, otherwise
// the player would be stuck without a Next button.
void PhoneCaseManagerScript::LayArt(int ind) {
    HidePattern();
    const CaseSelection* chosen = Case();
    engine::GameObject* templ = Need(*this, artObject);
    if (chosen && templ)
        if (const SpriteRef* image = ItemAt(*this, chosen->artCase, ind, "artCase"))
            LayLayer(*templ, *image, _artInstant);
    Hide(ArtAnim);
    Show(nextBtn);
    Show(MainItemBar);
    if (const ObjectRef* artScroller = ItemAt(*this, PaintScroller, 4, "PaintScroller")) Show(*artScroller);
    sprayVal = ind;
}

// Steps run in a fixed order: picture on the template, clone, follow target, sorting order,
// activation, then the pose under the case. The template keeps the last picture set, so it is set
// again on every call; a null image clears the texture instead of showing the previous one.
engine::GameObject& PhoneCaseManagerScript::LayLayer(engine::GameObject& templ, const SpriteRef& image, Objects& list,
                                                     bool followNozzle) {
    // Before cloning, so the clone's canvas finds its picture when it wakes.
    if (auto* look = templ.GetComponent<engine::MeshRenderer>())
        look->material().SetMainTexture(image ? image->texture : nullptr);
    else
        engine::Log::Error("The layer template '" + templ.name() + "' has no MeshRenderer", this);

    engine::GameObject& layer = world().Instantiate(templ);
    if (followNozzle) {
        if (auto* canvas = layer.GetComponent<PelmoMasking>()) {
            canvas->isFollowObject = true;
            if (engine::GameObject* spray = Need(*this, SprayObj))
                if (engine::GameObject* nozzle = FirstChild(*spray, "the nozzle point"))
                    canvas->objectToFollow = *nozzle;
        }
    }
    // Layers and the dropped pattern draw from the same SortOrder, so whichever came last lies on
    // top.
    if (auto* look = layer.GetComponent<engine::MeshRenderer>()) look->sortingOrder = SortOrder();
    layer.SetActive(true);

    if (const CaseSelection* chosen = Case())
        if (engine::Transform* anchor = Need(*this, chosen->casePos)) layer.transform().SetParent(anchor, true);
    // Written after parenting so the values count from casePos: the layer sits exactly on the
    // anchor at unit scale, whatever pose the template had.
    layer.transform().SetLocalPosition({0, 0, 0});
    layer.transform().SetLocalEulerAngles({0, 0, 0});
    layer.transform().SetLocalScale({1, 1, 1});
    list.push_back(layer);
    return layer;
}

// Only the newest canvas of a list; older ones were frozen when it was made.
void PhoneCaseManagerScript::FreezeNewest(const Objects& canvases) {
    if (canvases.empty()) return;
    engine::GameObject* newest = canvases.back().get();
    if (!newest) return;
    if (auto* collider = newest->GetComponent<engine::MeshCollider>()) collider->enabled = false;
    if (auto* canvas = newest->GetComponent<PelmoMasking>()) {
        canvas->stopTouch = true;
        canvas->enableTouch = true;
    }
}

void PhoneCaseManagerScript::SolidSprayBottle() {
    if (const engine::Color* colour = ItemAt(*this, solidColor, sprayVal, "solidColor")) SetSprayColour(*colour);
    ShowMixedSprayLayers(false);
    Hide(glitterObj);
    ShowTool(SprayObj, solidSprayBottles, "solidSprayBottles");
}

void PhoneCaseManagerScript::MixColorSprayBottleFun() {
    // Mixed sprays share one base particle colour, entry 0, whatever index was tapped, and get the
    // rest of their look from the two extra particle layers.
    if (const engine::Color* colour = ItemAt(*this, solidColor, 0, "solidColor")) SetSprayColour(*colour);
    ShowMixedSprayLayers(true);
    Hide(glitterObj);
    ShowTool(SprayObj, mixColorSprayBottles, "mixColorSprayBottles");
}

void PhoneCaseManagerScript::GlitterBrushFun() {
    // The spray and the glitter brush replace each other: this hides the spray, while both bottle
    // functions hide glitterObj.
    Hide(SprayObj);
    ShowTool(glitterObj, glitterBrush, "glitterBrush");
}

void PhoneCaseManagerScript::ShowTool(const ObjectRef& tool, const Sprites& looks, const char* lookList) {
    Show(tool);
    engine::GameObject* object = tool.get();
    const SpriteRef* look = ItemAt(*this, looks, sprayVal, lookList);
    if (!object || !look) return;
    if (auto* r = object->GetComponent<engine::SpriteRenderer>()) r->sprite = *look;
}

void PhoneCaseManagerScript::SetSprayColour(engine::Color colour) {
    if (auto* particles = Need(*this, sprayParticle)) particles->main.startColor = colour;
}

// The spray's first two children are the extra layers of the mixed look.
void PhoneCaseManagerScript::ShowMixedSprayLayers(bool shown) {
    engine::ParticleSystem* particles = Need(*this, sprayParticle);
    if (!particles) return;
    engine::Transform& spray = particles->transform();
    for (int i = 0; i < 2; ++i) {
        if (i < spray.childCount()) spray.GetChild(i)->gameObject().SetActive(shown);
        else
            engine::Log::Error("sprayParticle has no child " + std::to_string(i), this);
    }
}

void PhoneCaseManagerScript::MaskingCompleteFun() {
    // While gluecheck is set, later calls change nothing, so the step from spray to hair dryer is
    // not repeated.
    if (gluecheck) return;
    sound::StopLoop();
    gluecheck = true;
    // A missing glue layer costs an error line but does not hold up the step: the dryer still
    // appears.
    if (_glueInstant.empty() || !_glueInstant.front()) {
        engine::Log::Error("A canvas completed before any glue layer was laid", this);
    } else if (auto* canvas = _glueInstant.front()->GetComponent<PelmoMasking>()) {
        canvas->ClearImageWithImage();
    }
    Show(HairDryrerObj);
    Hide(SprayObj);
}
