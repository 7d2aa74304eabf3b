// The two decorations that are not painted: a pattern that drops onto the
// case and is burnt in by the laser machine, and a texture overlay that wipes
// in over the case.
#include "audio/SoundCalls.h"
#include "decorate/ObjectParts.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/SceneRefs.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FillTween.h"
#include "platform/ui/Image.h"

void PhoneCaseManagerScript::TextureApplyingFun() {
    Hide(SprayObj);
    Hide(glitterObj);
    colorCheck = true;

    // The pressed texture button's place among its siblings picks the texture.
    engine::GameObject* pressed = world().Service<engine::EventSystem>().currentSelectedGameObject();
    const CaseSelection* chosen = Case();
    engine::Image* overlay = chosen ? Need(*this, chosen->textuerCanvasCase) : nullptr;
    if (!pressed || !overlay) {
        if (!pressed) engine::Log::Error("TextureApplyingFun needs the pressed texture button selected", this);
        return;
    }
    // Button 0 removes the overlay, so the textures start one place later: the fourth button has
    // sibling index 3 and shows textureSprite[2].
    const int k = pressed->transform().GetSiblingIndex();
    if (k == 0) {  // the first button takes the overlay off
        overlay->gameObject().SetActive(false);
        return;
    }
    overlay->gameObject().SetActive(true);
    engine::GameObject* holder = FirstChild(overlay->gameObject(), "the texture image");
    engine::Image* picture = holder ? holder->GetComponent<engine::Image>() : nullptr;
    const SpriteRef* texture = ItemAt(*this, textureSprite, k - 1, "textureSprite");
    if (!picture || !texture) return;
    picture->sprite = *texture;
    // A previous wipe left the fill at 1; it goes back to 0 so the new texture wipes in over 0.5
    // s.
    picture->fillAmount = 0;
    engine::TweenFillAmount(*picture, 1, 0.5f);
}

// Starts a chain that ends in other methods: the pattern drops, LaserMachineEnter shows the
// machine, PatterComplete swaps in the burnt picture and LaserMachineOffFun returns the controls.
// Index 2 drops fullpatternTexture[2] and later becomes patternTexture[2], so both are checked
// here, before the controls are hidden.
void PhoneCaseManagerScript::PatternTextureClickFun(int ind) {
    const CaseSelection* chosen = Case();
    engine::GameObject* pattern = PatternObject();
    if (!chosen || !pattern) return;
    const SpriteRef* dropped = ItemAt(*this, chosen->fullpatternTexture, ind, "fullpatternTexture");
    if (!dropped || !ItemAt(*this, chosen->patternTexture, ind, "patternTexture")) return;

    sound::Effect(&SoundManager::scrolerItemClick);
    pattern->SetActive(true);
    // Stays false until PatterComplete; LeaveDecorating hides a pattern whose burn has not
    // finished.
    textureCheckComplete = false;
    colorCheck = true;
    Hide(SprayObj);
    Hide(glitterObj);
    Hide(nextBtn);
    patternIndex = ind;
    Hide(MainItemBar);
    for (const ObjectRef& scroller : PaintScroller) Hide(scroller);

    if (auto* look = pattern->GetComponent<engine::SpriteRenderer>()) {
        look->sprite = *dropped;
        look->sortingOrder = SortOrder();
    }
    engine::Transform& drop = pattern->transform();
    // Starts high at world y 15 with its x kept; the tween then brings the local y to 0, the
    // parent's own height.
    drop.SetPosition({drop.position().x, 15, 0});
    drop.SetLocalScale({1, 1, 0});
    engine::Tween::LocalMoveY(drop, 0, 1).SetEase(engine::Ease::InElastic).OnComplete([self = Self()] {
        if (!self) return;
        engine::Log::Info("Terxture Assign", self.get());
        self->LaserMachineEnter();
    });
}

void PhoneCaseManagerScript::LaserMachineEnter() {
    // Ignores a second entry until PatterComplete or LaserMachineOffFun clears laserCheck.
    if (laserCheck) return;
    laserCheck = true;
    if (auto* machine = Need(*this, laserMachineAnimator)) machine->gameObject().SetActive(true);
}

void PhoneCaseManagerScript::PatterComplete() {
    engine::GameObject* pattern = PatternObject();
    // Events fired while no pattern is on the case change nothing.
    if (!pattern || !pattern->activeInHierarchy()) return;
    engine::Log::Info("Laser Animation Complete", this);
    textureCheckComplete = true;
    laserCheck = false;
    // The burn can finish with the laser button still held, so the loop is stopped here without
    // waiting for the release.
    sound::StopLoop();
    const CaseSelection* chosen = Case();
    const SpriteRef* burnt = chosen ? ItemAt(*this, chosen->patternTexture, patternIndex, "patternTexture") : nullptr;
    if (!burnt) return;
    if (auto* look = pattern->GetComponent<engine::SpriteRenderer>()) look->sprite = *burnt;
}

void PhoneCaseManagerScript::LaserMachineOffFun() {
    laserCheck = false;
    Show(nextBtn);
    Show(MainItemBar);
    // PatternTextureClickFun hid every scroller; entry 3 alone comes back, which returns the
    // player to the patterns.
    if (const ObjectRef* patterns = ItemAt(*this, PaintScroller, 3, "PaintScroller")) Show(*patterns);
}

// A pattern that is discarded: hidden, with no picture left on it.
void PhoneCaseManagerScript::HidePattern() {
    // An inactive pattern also makes PatterComplete return early, so a late animation event cannot
    // bring the picture back. PatternTextureClickFun sets a new sprite before the next drop.
    engine::GameObject* pattern = PatternObject();
    if (!pattern) return;
    pattern->SetActive(false);
    if (auto* look = pattern->GetComponent<engine::SpriteRenderer>()) look->sprite = nullptr;
}
