/*
 * Reads the card's state after the frame's updates and sets the face picture and the tick to
 * match, so a change of state needs no call to this component.
 */
#include "content/scenes/menu/DailyRewardCardLook.h"

#include "economy/DailyRewardUI.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void DailyRewardCardLook::LateUpdate() {
    DailyRewardUI* c = card.get();
    engine::Image* image = face.get();
    if (!c || !image) return;
    switch (c->state) {
        case DailyRewardState::UNCLAIMED_AVAILABLE: image->sprite = due; break;
        case DailyRewardState::CLAIMED: image->sprite = claimed; break;
        case DailyRewardState::UNCLAIMED_UNAVAILABLE: image->sprite = toCome; break;
    }
    const bool ticked = c->state == DailyRewardState::CLAIMED;
    // SetActive is called only when the tick's visibility really has to change, not once a frame.
    if (engine::GameObject* mark = tick.get(); mark && mark->activeSelf() != ticked) mark->SetActive(ticked);
}

void DailyRewardCardLook::Reflect(engine::FieldVisitor& v) {
    v.Field("card", card);
    v.Field("face", face);
    v.Field("tick", tick);
}
