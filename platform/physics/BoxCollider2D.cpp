/*
 * Turns a box in local units into world corners, and fits an unsized box to its sprite.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

Collider2D::Corners BoxCollider2D::WorldCorners() const {
    Affine2 m = transform().WorldMatrix();
    Vector2 h = size / 2;
    return {m.Apply(offset + Vector2{-h.x, -h.y}), m.Apply(offset + Vector2{h.x, -h.y}),
            m.Apply(offset + Vector2{h.x, h.y}), m.Apply(offset + Vector2{-h.x, h.y})};
}

void BoxCollider2D::Awake() {
    // A size set on either axis keeps the box and its offset as they are.
    if (size.x != 0 || size.y != 0) return;
    size = {1, 1};
    auto* renderer = GetComponent<SpriteRenderer>();
    if (renderer && renderer->sprite) {
        Rect local = renderer->sprite->localBounds();
        size = {local.width, local.height};
        // The bounds start at a corner, the offset is a centre: x -1 and width 4 give 1.
        offset = {local.x + local.width / 2, local.y + local.height / 2};
    }
}

void BoxCollider2D::Reflect(FieldVisitor& v) {
    v.Field("size", size);
    v.Field("offset", offset);
    v.Field("isTrigger", isTrigger);
}

}  // namespace engine
