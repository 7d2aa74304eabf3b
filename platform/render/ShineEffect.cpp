/*
 * Draws a slanted gradient band cut to the shape of the sprite on the same object. Update adds up
 * the time, bandPosition turns it into a place across the sprite, and Render builds the gradient
 * there. Placement, sorting order and bounds are all read from the SpriteRenderer, so the band
 * follows it.
 */
#include "platform/render/ShineEffect.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void ShineEffect::Update() { elapsed_ += world().time().deltaTime; }

float ShineEffect::bandPosition() const {
    // The floor keeps the period above zero for fmod and the division below. The defaults give a
    // period of 1.6 s.
    float sweep = std::max(1e-3f, duration), period = sweep + std::max(0.0f, delay);
    float t = std::fmod(elapsed_, period);
    // From fully left of the sprite to fully right of it.
    float w = std::max(0.0f, width);
    // With width 0.25 the centre runs from -0.25 to 1.25: t = 0.5 gives 0.5, and from t = 1 to 1.6
    // min holds it at 1.25.
    return Mathf::LerpUnclamped(-w, 1 + w, std::min(1.0f, t / sweep));
}

int ShineEffect::GetSortingOrder() const {
    auto* r = GetComponent<SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

void ShineEffect::SetSortingOrder(int order) {
    if (auto* r = GetComponent<SpriteRenderer>()) r->sortingOrder = order;
}

Rect ShineEffect::bounds() const {
    auto* r = GetComponent<SpriteRenderer>();
    return r ? r->bounds() : Rect{};
}

void ShineEffect::Render(WorldPass& pass) {
    auto* r = GetComponent<SpriteRenderer>();
    if (!r || !r->sprite || !r->sprite->texture || !r->isActiveAndEnabled()) return;
    const Affine2 toScreen = pass.worldToScreen * r->SpriteToWorld();
    // The band's gradient runs across it, in the sprite's unit square.
    float a = angle * kDeg2Rad;
    Vector2 dir{std::cos(a), std::sin(a)};
    Vector2 centre{bandPosition(), 0.5f};
    float half = std::max(1e-3f, width) / 2;
    // Same rgb as the middle stop, so only alpha varies along the band.
    Color clear{color.r, color.g, color.b, 0};
    LinearGradient g{toScreen.Apply(centre - dir * half),
                     toScreen.Apply(centre + dir * half),
                     {{0, clear}, {0.5f, color}, {1, clear}}};
    ImageDraw d;
    d.gradient = &g;
    d.transform = toScreen;
    d.maskTexture = r->sprite->texture.get();
    d.maskSourceRect = r->sprite->rect;
    d.maskTransform = toScreen;
    if (r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) d.coverage = &pass.SpriteMasks();
    pass.draw.DrawImage(d);
}

void ShineEffect::Reflect(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("width", width);
    v.Field("angle", angle);
    v.Field("duration", duration);
    v.Field("delay", delay);
}

}  // namespace engine
