// Where a sprite lands in the world: the unit square of its rect, placed by
// the sprite's size and pivot, mirrored on request, then by the transform.
// Shared by the sprite renderer, the sprite mask and the shine effect.
#pragma once
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"

namespace engine {

inline Affine2 SpriteUnitToWorld(const Sprite& sprite, const Transform& transform, bool flipX = false,
                                 bool flipY = false) {
    Rect local = sprite.localBounds();
    Affine2 unitToLocal{local.width, 0, 0, local.height, local.x, local.y};
    Affine2 flip{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    return transform.WorldMatrix() * flip * unitToLocal;
}

// World-space bounds of the unit square under m.
inline Rect UnitSquareWorldBounds(const Affine2& m) {
    Vector2 c[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (Vector2 p : c) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
