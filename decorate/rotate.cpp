/*
 * Turns a sticker by holding the gap between pointer angle and sticker angle, taken at the press,
 * constant through the drag.
 */
#include "decorate/rotate.h"

#include <cmath>

#include "decorate/ObjectParts.h"
#include "decorate/PointerWorld.h"
#include "platform/core/World.h"

void rotate::OnMouseDown() {
    engine::Transform* sticker = Sticker();
    if (!sticker) return;
    engine::Vector2 right = sticker->WorldMatrix().ApplyVector({1, 0});
    // With the pointer at 50 degrees and the sticker at 20, baseAngle is 30; dragging to 95 then
    // sets the rotation to 65.
    baseAngle = PointerAngle(*sticker) - std::atan2(right.y, right.x) * engine::kRad2Deg;
}

void rotate::OnMouseDrag() {
    engine::Transform* sticker = Sticker();
    if (!sticker) return;
    sticker->SetRotation(PointerAngle(*sticker) - baseAngle);
}

engine::Transform* rotate::Sticker() { return StickerOfHandle(*this); }

// The pointer's angle around the sticker's centre on screen, in degrees.
float rotate::PointerAngle(engine::Transform& sticker) {
    // Centre and pointer are both taken in screen space, so their difference is a usable
    // direction.
    engine::Vector3 c = WorldToScreenPoint(world(), sticker.position());
    engine::Vector2 p = PointerScreenPoint(world());
    return std::atan2(p.y - c.y, p.x - c.x) * engine::kRad2Deg;
}

void rotate::Reflect(engine::FieldVisitor& v) { v.Field("baseAngle", baseAngle); }
