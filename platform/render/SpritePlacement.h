// Where a sprite lands in the world: the unit square of its rect, placed by
// the sprite's size and pivot, mirrored on request, then by the transform.
// Shared by the sprite renderer, the sprite mask and the shine effect.
#pragma once
#include "platform/core/Transform.h"
#include "platform/render/Bounds.h"
#include "platform/render/Sprite.h"

namespace engine {

inline Affine2 SpriteUnitToWorld(const Sprite& sprite, const Transform& transform, bool flipX = false,
                                 bool flipY = false) {
    Rect local = sprite.localBounds();
    Affine2 unitToLocal{local.width, 0, 0, local.height, local.x, local.y};
    Affine2 flip{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    return transform.WorldMatrix() * flip * unitToLocal;
}

}  // namespace engine
