// Stickers and the hanging charm: clones of their templates dressed with the
// picture of the item button just pressed.
#include "audio/SoundCalls.h"
#include "decorate/ObjectParts.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/SceneRefs.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {

// The picture of the item button that holds the UI selection.
engine::AssetRef<engine::Sprite> PressedButtonPicture(engine::Component& owner) {
    // The button is found through the UI selection at the moment of the call, so this has to run
    // while the pressed button is still selected. Without a button or image the result is an empty
    // picture, and the callers still create their object.
    engine::GameObject* pressed = owner.world().Service<engine::EventSystem>().currentSelectedGameObject();
    engine::Image* image = pressed ? pressed->GetComponent<engine::Image>() : nullptr;
    if (!image) engine::Log::Error("The pressed item button with its picture is not the UI selection", &owner);
    return image ? image->sprite : nullptr;
}

}  // namespace

// Without a template nothing happens at all: no sound, no reward flag and no slider.
void PhoneCaseManagerScript::StickerButtonPressed() {
    engine::GameObject* templ = Need(*this, stickerPref);
    if (!templ) return;
    sound::Effect(&SoundManager::scrolerItemClick);
    // EarnedRewards() reads this flag, so the press itself earns the reward, before the sticker is
    // confirmed with its tick.
    stickerCheck = true;
    SpriteRef picture = PressedButtonPicture(*this);
    if (auto* slider = Need(*this, _slider)) slider->gameObject().SetActive(true);

    engine::GameObject& sticker = world().Instantiate(*templ);
    // Makes the clone visible even if the template is kept inactive in the scene.
    sticker.SetActive(true);
    if (engine::GameObject* parent = Need(*this, stickerParent))
        sticker.transform().SetParent(&parent->transform(), true);
    // One number is taken per sticker and shared by its parts: with order 12 the picture is drawn
    // at 12 and its handles at 13.
    const int order = SortOrder();
    if (auto* look = sticker.GetComponent<engine::SpriteRenderer>()) {
        look->sprite = picture;
        look->sortingOrder = order;
    }
    // The handles are drawn just above their sticker.
    if (engine::GameObject* handles = FirstChild(sticker, "the handle group"))
        for (engine::Transform* handle : handles->transform().children())
            if (auto* look = handle->GetComponent<engine::SpriteRenderer>()) look->sortingOrder = order + 1;
    _stickerInstant.push_back(sticker);
}

// The case holds one charm at a time, so the previous one is destroyed before the new one is made.
// As with stickers, a missing template ends the call before anything changes.
void PhoneCaseManagerScript::HangingButtonPressed() {
    engine::GameObject* templ = Need(*this, hangingPref);
    if (!templ) return;
    sound::Effect(&SoundManager::scrolerItemClick);
    hangingCheck = true;
    if (engine::GameObject* previous = hangingEmpty.get()) {
        previous->Destroy();
        hangingEmpty = nullptr;
    }
    SpriteRef picture = PressedButtonPicture(*this);
    engine::GameObject& charm = world().Instantiate(*templ);
    charm.SetActive(true);
    if (engine::GameObject* parent = Need(*this, stickerParent))
        charm.transform().SetParent(&parent->transform(), true);
    // A charm carries its picture on its first child, whereas a sticker carries it on the root
    // object.
    if (engine::GameObject* shown = FirstChild(charm, "the charm picture"))
        if (auto* look = shown->GetComponent<engine::SpriteRenderer>()) look->sprite = picture;
    hangingEmpty = charm;
    // Set after SetParent(), so 0.3 is the final local scale even if changing the parent altered
    // it.
    charm.transform().SetLocalScale({0.3f, 0.3f, 0});
}
