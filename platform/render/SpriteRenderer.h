// Draws a sprite at its object's transform, tinted by color (channels above 1
// show as 1), flipped on request, optionally only inside the sprite masks.
#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask };

struct SpriteRendererProps {
    AssetRef<Sprite> sprite = nullptr;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

class SpriteRenderer : public Renderer, public SpriteRendererProps {
public:
    using Props = SpriteRendererProps;

    int GetSortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    Rect bounds() const override;
    void Render(WorldPass& pass) override;
    void Reflect(FieldVisitor& v) override;

    // Sprite placement: unit square of the sprite rect to world units.
    Affine2 SpriteToWorld() const;
};

}  // namespace engine
