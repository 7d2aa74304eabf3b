/*
 * Lets the pointer carry a sticker or charm: the press records the gap between object and pointer,
 * a drag adds that gap back and clamps the result, and the release hides the held-only child.
 * FixSticker sets check, which turns all three mouse handlers into no-ops.
 */
#include "decorate/keyChainDrag.h"

#include <algorithm>

#include "decorate/Draggable.h"
#include "decorate/ObjectParts.h"
#include "decorate/PointerWorld.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

void keyChainDrag::Start() { SlideIn(*this, isChild); }

void keyChainDrag::OnMouseDown() {
    if (check) return;
    // Keeping the gap stops the object from jumping its centre to the pointer when the drag
    // begins.
    offset = transform().position() - PointerWorldPoint(world());
    ShowHeldChild(*this, isChild, true);
}

void keyChainDrag::OnMouseDrag() {
    if (check) return;
    const engine::Vector3 pointer = PointerWorldPoint(world());
    // A pointer at x 5 with an offset of 2 gives 7, which is held at 6.
    const float x = std::clamp(pointer.x + offset.x, -6.0f, 6.0f);
    const float y = std::clamp(pointer.y + offset.y, -5.0f, 4.0f);
    transform().SetPosition({x, y, 0});
}

void keyChainDrag::OnMouseUp() {
    if (!check) ShowHeldChild(*this, isChild, false);
}

void keyChainDrag::Reflect(engine::FieldVisitor& v) {
    v.Field("offset", offset);
    v.Field("check", check);
    v.Field("isChild", isChild);
}

void FixSticker(engine::GameObject& sticker) {
    if (engine::GameObject* handles = FirstChild(sticker, "the handle group")) handles->SetActive(false);
    if (auto* drag = sticker.GetComponent<keyChainDrag>()) drag->check = true;
    if (auto* look = sticker.GetComponent<engine::SpriteRenderer>())
        look->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
}
