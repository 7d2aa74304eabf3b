/*
 * Handles a press on a sticker's tick or cross: both put the size slider away and take the sticker
 * out of picking, but the tick fixes it in place and the cross hides it.
 */
#include "decorate/StickerHandler.h"

#include "decorate/ObjectParts.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/keyChainDrag.h"
#include "platform/ui/Slider.h"

namespace {
// The slider is read without Need(), so a missing one is skipped silently.
void HideSizeSlider() {
    if (PhoneCaseManagerScript* driver = PhoneCaseManagerScript::Live("A sticker handle"))
        if (engine::Slider* slider = driver->_slider.get()) slider->gameObject().SetActive(false);
}
}  // namespace

void StickerHandler::OnMouseDown() {
    engine::Transform* root = StickerOfHandle(*this);
    if (!root) return;
    engine::GameObject& sticker = root->gameObject();
    if (gameObject().name() == "Tick") {
        HideSizeSlider();
        FixSticker(sticker);
        sticker.SetTag("Untagged");  // no longer picked for scaling
    }
    if (gameObject().name() == "Cross") {
        HideSizeSlider();
        sticker.SetActive(false);
        sticker.SetTag("Untagged");
    }
}
