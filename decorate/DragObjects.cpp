/*
 * Carries a tool with the pointer: the press records the gap between the two, dragging adds it
 * back to the pointer position, and the release starts the tween home that a new press cuts short.
 */
#include "decorate/DragObjects.h"

#include "audio/SoundCalls.h"
#include "decorate/Draggable.h"
#include "decorate/PointerWorld.h"
#include "platform/core/World.h"

void DragObjects::Start() { SlideIn(*this, isChild); }

void DragObjects::OnMouseDown() {
    if (check) return;
    offset = transform().position() - PointerWorldPoint(world());
    // Whichever loop starts here is stopped by SpringHome on release.
    if (gameObject().name() == "SprayObj") sound::Loop(&SoundManager::waterSpraySound);
    if (gameObject().name() == "HairDryer") sound::Loop(&SoundManager::hairDryerSound);
    TakeHold(*this, orgpos, fistClick, isChild, homing_);
}

void DragObjects::OnMouseDrag() {
    if (check) return;
    const engine::Vector3 pointer = PointerWorldPoint(world());
    // The z of the gap is dropped; the tool is held at z 0.
    transform().SetPosition({pointer.x + offset.x, pointer.y + offset.y, 0});
}

void DragObjects::OnMouseUp() {
    if (check) return;
    SpringHome(*this, orgpos, isChild, homing_);
}

void DragObjects::Reflect(engine::FieldVisitor& v) {
    v.Field("offset", offset);
    v.Field("orgpos", orgpos);
    v.Field("fistClick", fistClick);
    v.Field("check", check);
    v.Field("isChild", isChild);
}
