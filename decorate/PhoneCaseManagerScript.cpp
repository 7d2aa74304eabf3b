// The driver's start, per-frame work and main item bar, and its field list.
// The stage operations live in the PhoneCaseManager*.cpp files beside it.
#include "decorate/PhoneCaseManagerScript.h"

#include <string>

#include "audio/SoundCalls.h"
#include "decorate/CaseIndex.h"
#include "decorate/ObjectParts.h"
#include "decorate/PointerWorld.h"
#include "decorate/SceneRefs.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Start() fills this in, and Live() is the checked way to read it from other classes.
engine::Ref<PhoneCaseManagerScript> PhoneCaseManagerScript::instance;

// Callers have to test the result, as TriggerScript and StickerHandler do, because the error line
// does not stop them from going on with null.
PhoneCaseManagerScript* PhoneCaseManagerScript::Live(const char* caller) {
    PhoneCaseManagerScript* driver = instance.get();
    if (!driver) engine::Log::Error(std::string(caller) + " needs the PhoneCaseManagerScript of its scene");
    return driver;
}

// The order matters: the driver publishes itself first, then settles on a usable case index, and
// only then dresses the scene. InitializeEverything() goes through Case(), which gives null for a
// bad index and would leave the case without its pictures.
void PhoneCaseManagerScript::Start() {
    engine::ClaimLast(instance, *this);
    // The two base classes are published separately from the instance above, so code that knows
    // just MaskingCompletionDriver or CompletionPanelDriver can reach this object without
    // including this class.
    MaskingCompletionDriver::instance = engine::Ref<MaskingCompletionDriver>(*this);
    CompletionPanelDriver::Publish(*this);

    // Replaces whatever value the scene gave select; a store without the key gives 0, the first
    // case.
    select = world().Service<engine::Prefs>().GetInt(keys::CaseSelect, 0);
    if (!IsCaseIndex(select, _caseSelection.size())) {
        // A stored choice the catalogue does not hold (an older or damaged
        // store) falls back to the first case.
        engine::Log::Warning("CaseSelect " + std::to_string(select) + " is not in the catalogue of " +
                                 std::to_string(_caseSelection.size()) + " cases; the first case is shown",
                             this);
        // Case() tests the index again when it is used, so an empty catalogue, where even 0 is out
        // of range, ends in an error line and not in a read past the list.
        select = 0;
    }
    InitializeEverything();

    if (auto* done = Need(*this, doneBtn)) {
        if (auto* button = done->GetComponent<engine::Button>()) {
            // The listener holds a checked reference and not a bare this, so a tap that arrives
            // after the driver has been destroyed does nothing.
            button->onClick.AddListener([self = Self()] {
                if (self) self->CompletePanelFun();
            });
        } else {
            engine::Log::Error("doneBtn has no Button", this);
        }
    }
}

// The pattern is cleared and the water spray shown before the case is looked up, so both happen
// even when there is no valid case. After that the three renderers get the plain, wet and dusty
// pictures of the same catalogue entry; a missing renderer is reported and skipped without
// stopping the others.
void PhoneCaseManagerScript::InitializeEverything() {
    if (auto* pattern = PatternObject())
        if (auto* look = pattern->GetComponent<engine::SpriteRenderer>()) look->sprite = nullptr;
    Show(WaterSprayObj);

    const CaseSelection* chosen = Case();
    if (!chosen) return;
    if (auto* r = Need(*this, simpleCase)) r->sprite = chosen->simpleCase;
    if (auto* r = Need(*this, waterCase)) r->sprite = chosen->waterCase;
    if (auto* r = Need(*this, dustCase)) r->sprite = chosen->dustCase;
    // Fixed stickers show only inside this mask: within the case outline.
    if (auto* r = simpleCase.get()) {
        // The reference is read without Need() here because a missing simpleCase has already been
        // reported a few lines up. The mask has to use the same picture as the renderer, or
        // stickers would be cut to another case's outline.
        if (auto* mask = r->GetComponent<engine::SpriteMask>()) mask->sprite = chosen->simpleCase;
        else
            engine::Log::Error("The simpleCase object has no SpriteMask", this);
    }
}

// Picking comes before scaling, so a sticker picked in this frame takes the slider's current value
// in the same frame, whatever size it had before.
void PhoneCaseManagerScript::Update() {
    SelectSticker();
    ScaleSelectedSticker();
    if (timeCheck) RunLikeCounter();
}

// Works just in the frame the pointer goes down. A press on empty space or on an object with
// another tag keeps the current rotateObj, so moving the slider does not lose the chosen sticker.
// StickerHandler changes the tag to "Untagged" on tick or cross, which takes that sticker out of
// this test.
void PhoneCaseManagerScript::SelectSticker() {
    if (!world().Service<engine::Input>().PrimaryPointerDown()) return;
    engine::Vector3 point = PointerWorldPoint(world());
    engine::Collider2D* hit = world().Service<engine::Physics2D>().OverlapPoint({point.x, point.y});
    if (hit && hit->gameObject().CompareTag("Sticker")) rotateObj = hit->gameObject();
}

// Applied every frame while rotateObj is set, so other code that changes this sticker's scale is
// overwritten. The slider value is the scale itself and not a factor on the old one: at 0.5 the
// sticker has local scale 0.5 in x and y however often this runs.
void PhoneCaseManagerScript::ScaleSelectedSticker() {
    engine::GameObject* sticker = rotateObj.get();
    if (!sticker) return;
    if (auto* slider = Need(*this, _slider)) {
        const float v = slider->value;
        sticker->transform().SetLocalScale({v, v, 0});
    }
}

// Races to 10000 at 1700 a second of game time, then shows a badge once.
void PhoneCaseManagerScript::RunLikeCounter() {
    // The limit is tested before the step is added, so the label can end slightly above 10000. At
    // a steady 60 frames a second each step is about 28.3: 352 steps give about 9973, the 353rd
    // shows 10001, and the badge follows in the next frame, after nearly 6 seconds.
    if (timeCounter < 10000) {
        timeCounter += 1700 * world().time().deltaTime;
        if (auto* label = Need(*this, likesTxt)) label->text = std::to_string(static_cast<int>(timeCounter));
        return;
    }
    ShowLikeBadge();
    // Stops Update() from coming back here; without it the badge would be shown again every frame,
    // as timeCounter stays above the limit.
    timeCheck = false;
}

// All scrollers are hidden before one is shown, so no two from the list stay open together. An
// index outside the list is logged and leaves them all hidden, while the next button is shown in
// either case.
void PhoneCaseManagerScript::MainitemButtonPressed(int ind) {
    sound::Effect(&SoundManager::mainScrollerClick);
    Show(nextBtn);
    for (const ObjectRef& scroller : PaintScroller) Hide(scroller);
    if (const ObjectRef* chosen = ItemAt(*this, PaintScroller, ind, "PaintScroller")) Show(*chosen);
}

// Hands out the current number and then moves on, so each new layer or sticker is drawn above the
// earlier ones: from the default of 10 the first caller gets 10 and the second 11.
int PhoneCaseManagerScript::SortOrder() { return sortOrder++; }

// The pointer leads into _caseSelection itself, so it must not be kept across a change to that
// list.
const CaseSelection* PhoneCaseManagerScript::Case() const {
    if (IsCaseIndex(select, _caseSelection.size())) return &_caseSelection[static_cast<size_t>(select)];
    engine::Log::Error("The case catalogue has no case " + std::to_string(select), this);
    return nullptr;
}

// Null when texturePatternParent is not set, which Need() reports, so callers have to check the
// result.
engine::GameObject* PhoneCaseManagerScript::PatternObject() {
    engine::Transform* parent = Need(*this, texturePatternParent);
    return parent ? FirstChild(parent->gameObject(), "the pattern object") : nullptr;
}

// Pass the member itself and not a copy: a missing reference is named by comparing its address
// with the fields listed in Reflect().
void PhoneCaseManagerScript::Show(const ObjectRef& object) { SetShown(*this, object, true); }
void PhoneCaseManagerScript::Hide(const ObjectRef& object) { SetShown(*this, object, false); }

// The compiler does not tie these strings to the methods, so a renamed method must keep its string
// or its senders must change too. OnInt handlers receive the index of the pressed item.
// CompletePanelFun() is absent because Start() attaches it to the done button directly.
void PhoneCaseManagerScript::RegisterMessages(engine::MessageTable& t) {
    t.OnInt("MainitemButtonPressed", [this](int i) { MainitemButtonPressed(i); });
    t.On("NextScrollerBtn", [this] { NextScrollerBtn(); });
    t.On("GlueMaskingInstantiate", [this] { GlueMaskingInstantiate(); });
    t.OnInt("SolidColorMaskingInstantiate", [this](int i) { SolidColorMaskingInstantiate(i); });
    t.OnInt("GlitterMaskingInstantiate", [this](int i) { GlitterMaskingInstantiate(i); });
    t.OnInt("MixColorMaskingInstantiate", [this](int i) { MixColorMaskingInstantiate(i); });
    t.OnInt("ArtColorMaskingInstantiate", [this](int i) { ArtColorMaskingInstantiate(i); });
    t.On("MaskingCompleteFun", [this] { MaskingCompleteFun(); });
    t.On("TextureApplyingFun", [this] { TextureApplyingFun(); });
    t.OnInt("PatternTextureClickFun", [this](int i) { PatternTextureClickFun(i); });
    t.On("PatterComplete", [this] { PatterComplete(); });
    t.On("LaserMachineOffFun", [this] { LaserMachineOffFun(); });
    t.On("StickerButtonPressed", [this] { StickerButtonPressed(); });
    t.On("HangingButtonPressed", [this] { HangingButtonPressed(); });
    t.On("NoThanksBtnPressed", [this] { NoThanksBtnPressed(); });
}

// Besides carrying the scene values, this list is what FieldNameOf() walks to name a missing
// reference. A new reference field has to be added here, or its error line says just "a scene
// reference".
void PhoneCaseManagerScript::Reflect(engine::FieldVisitor& v) {
    v.Field("select", select);
    // The catalogue is a list of structures, so it goes through its own helper and not through
    // Field().
    ReflectCases(v, "_caseSelection", _caseSelection);
    v.Field("finalParticle_1", finalParticle_1);
    v.Field("finalParticle_2", finalParticle_2);
    v.Field("WaterSprayObj", WaterSprayObj);
    v.Field("WaterDryrerObj", WaterDryrerObj);
    v.Field("SprayObj", SprayObj);
    v.Field("glitterObj", glitterObj);
    v.Field("HairDryrerObj", HairDryrerObj);
    v.Field("MainItemBar", MainItemBar);
    v.Field("PaintScroller", PaintScroller);
    v.Field("sprayParticle", sprayParticle);
    v.Field("laserMachineAnimator", laserMachineAnimator);
    v.Field("nextBtn", nextBtn);
    v.Field("_slider", _slider);
    v.Field("stickerParent", stickerParent);
    v.Field("stickerPref", stickerPref);
    v.Field("hangingPref", hangingPref);
    v.Field("stickerScroller", stickerScroller);
    v.Field("hangingScroller", hangingScroller);
    v.Field("rotateObj", rotateObj);
    v.Field("hangingEmpty", hangingEmpty);
    v.Field("backBtn", backBtn);
    v.Field("doneBtn", doneBtn);
    v.Field("complatePanel", complatePanel);
    v.Field("coinsShowTxt", coinsShowTxt);
    v.Field("ArtAnim", ArtAnim);
    v.Field("artObject", artObject);
    v.Field("simpleCase", simpleCase);
    v.Field("waterCase", waterCase);
    v.Field("dustCase", dustCase);
    v.Field("casePrefab", casePrefab);
    v.Field("texturePatternParent", texturePatternParent);
    v.Field("starParticle", starParticle);
    v.Field("caseParent", caseParent);
    v.Field("finalCanvas", finalCanvas);
    v.Field("likeImage", likeImage);
    v.Field("heartParent", heartParent);
    v.Field("woodenBoard", woodenBoard);
    v.Field("likesSprite", likesSprite);
    v.Field("solidSprayBottles", solidSprayBottles);
    v.Field("glitterBrush", glitterBrush);
    v.Field("mixColorSprayBottles", mixColorSprayBottles);
    v.Field("textureSprite", textureSprite);
    v.Field("timeCounter", timeCounter);
    v.Field("timeCheck", timeCheck);
    v.Field("LikesObj", LikesObj);
    v.Field("likesTxt", likesTxt);
    v.Field("solidColor", solidColor);
    v.Field("_glueInstant", _glueInstant);
    v.Field("_solidInstant", _solidInstant);
    v.Field("_glitterInstant", _glitterInstant);
    v.Field("_mixColorInstant", _mixColorInstant);
    v.Field("_artInstant", _artInstant);
    v.Field("_stickerInstant", _stickerInstant);
    v.Field("sprayVal", sprayVal);
    v.Field("sortOrder", sortOrder);
    v.Field("gluecheck", gluecheck);
    v.Field("laserCheck", laserCheck);
    v.Field("patternIndex", patternIndex);
    v.Field("textureCheckComplete", textureCheckComplete);
    v.Field("colorCheck", colorCheck);
    v.Field("stickerCheck", stickerCheck);
    v.Field("hangingCheck", hangingCheck);
    v.Field("scrollerCount", scrollerCount);
    v.Field("heartScaleVal", heartScaleVal);
    v.Field("_coins", _coins);
}
