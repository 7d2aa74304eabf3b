// A moving highlight band over the sprite of the same object: the band sweeps
// across the sprite's shape (its alpha) every `duration` seconds, pausing
// `delay` seconds between sweeps. Switched on and off with `enabled`. It draws
// right after its SpriteRenderer, at the same sorting order.
#pragma once
#include "platform/render/Renderer.h"

namespace engine {

struct ShineEffectProps {
    Color color{1, 1, 1, 0.7f};
    float width = 0.25f;  // band width as a share of the sprite's width
    float angle = 25;     // slant of the band, degrees from vertical
    float duration = 1;   // seconds per sweep
    float delay = 0.6f;   // seconds between sweeps
};

class ShineEffect : public Renderer, public ShineEffectProps {
public:
    using Props = ShineEffectProps;

    // Position of the band's centre across the sprite (0 left edge, 1 right
    // edge; outside while it waits).
    float bandPosition() const;

    void OnEnable() override { elapsed_ = 0; }
    void Update() override;
    // The sprite renderer's order (the shine moves with it).
    int GetSortingOrder() const override;
    void SetSortingOrder(int order) override;
    Rect bounds() const override;
    void Render(WorldPass& pass) override;
    void Reflect(FieldVisitor& v) override;

private:
    float elapsed_ = 0;
};

}  // namespace engine
