/*
 * Turns a sprite, its transform and its flips into one image draw for the world pass.
 * SpriteToWorld feeds both bounds and Render, so the two agree on placement.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SpritePlacement.h"

namespace engine {

Affine2 SpriteRenderer::SpriteToWorld() const {
    if (!sprite) return transform().WorldMatrix();
    return SpriteUnitToWorld(*sprite, transform(), flipX, flipY);
}

Rect SpriteRenderer::bounds() const {
    // A zero-size rect, because SpriteToWorld without a sprite would yield the bounds of a whole
    // unit square.
    if (!sprite) return {transform().position().x, transform().position().y, 0, 0};
    return UnitSquareBoundsOf(SpriteToWorld());
}

void SpriteRenderer::Render(WorldPass& pass) {
    if (!sprite || !sprite->texture) return;
    ImageDraw d;
    d.texture = sprite->texture.get();
    d.sourceRect = sprite->rect;
    d.transform = pass.worldToScreen * SpriteToWorld();
    d.color = color;
    // Asking here, only when needed, lets a pass without masked drawing skip building the union.
    if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask) d.coverage = &pass.SpriteMasks();
    pass.draw.DrawImage(d);
}

void SpriteRenderer::Reflect(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("sortingOrder", sortingOrder);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("maskInteraction", maskInteraction);
}

}  // namespace engine
