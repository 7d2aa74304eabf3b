// The Next button: out of the free decorating stage, through the sticker and
// charm stages, into the final show. Each press does what its count says.
#include "audio/SoundCalls.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/SceneRefs.h"
#include "decorate/keyChainDrag.h"
#include "platform/core/World.h"
#include "platform/render/RenderGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"

void PhoneCaseManagerScript::NextScrollerBtn() {
    sound::Effect(&SoundManager::buttonClick);
    engine::Log::Info("Next Buttone CLick", this);
    switch (scrollerCount) {
        case 0: LeaveDecorating(); break;
        case 1: LeaveStickers(); break;
        case 2: LeaveCharm(); break;
        default: break;  // later presses only count
    }
    ++scrollerCount;
}

void PhoneCaseManagerScript::LeaveDecorating() {
    for (const ObjectRef& scroller : PaintScroller) Hide(scroller);
    FreezeNewest(_solidInstant);
    FreezeNewest(_glitterInstant);
    FreezeNewest(_mixColorInstant);
    // A pattern not burnt in, or covered by a later layer, is discarded.
    if (!textureCheckComplete) HidePattern();
    Hide(glitterObj);
    Hide(SprayObj);
    Hide(MainItemBar);
    Show(stickerScroller);
    sound::StopLoop();
}

void PhoneCaseManagerScript::LeaveStickers() {
    HidePressedButton();
    for (const ObjectRef& sticker : _stickerInstant)
        if (engine::GameObject* s = sticker.get()) FixSticker(*s);
    if (auto* slider = Need(*this, _slider)) slider->gameObject().SetActive(false);
    Hide(stickerScroller);
    // The case, its layers and stickers are final now: drawn as one picture
    // through the charm stage and the show.
    if (engine::GameObject* stage = caseParent.get())
        if (auto* group = stage->GetComponent<engine::RenderGroup>()) group->flatten = true;
    StartCoroutine(FinalCaseShow());
}

void PhoneCaseManagerScript::LeaveCharm() {
    HidePressedButton();
    Hide(hangingScroller);
    if (engine::GameObject* charm = hangingEmpty.get())
        if (auto* drag = charm->GetComponent<keyChainDrag>()) drag->check = true;
    engine::Log::Info("Complete ", this);
    StartCoroutine(FinalCaseShow());
}

// The Next button of the stage just left holds the UI selection.
void PhoneCaseManagerScript::HidePressedButton() {
    if (engine::GameObject* pressed = world().Service<engine::EventSystem>().currentSelectedGameObject())
        pressed->SetActive(false);
}
