// Draws the case's texture overlay in the world, over the case. The overlay's
// picture and fill live on a UI image (the first child of this object, the
// case's textuerCanvasCase holder) that no canvas draws: the UI is drawn over
// the whole world, while the overlay must move with the case in the final show
// and lie under the stickers and tools that come after it. So this renderer
// draws that image here, clipped by its fill amount.
//
// Stacking: when a new picture is put on (or the same one wiped in again) the
// overlay takes the sorting order the next layer would get, so it lies above
// everything laid before it and below everything laid after it (equal orders
// keep hierarchy order, and later layers, patterns and stickers lie later in
// the hierarchy than the holder).
#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
}

namespace content {

struct GamePlayTextureOverlayProps {
    int sortingOrder = 10;
    // The area the picture covers, centred on its image's position, in
    // world units (the case's size, whatever the UI sprite's own scale).
    engine::Vector2 size{1, 1};
};

class GamePlayTextureOverlay : public engine::Renderer, public GamePlayTextureOverlayProps {
public:
    using Props = GamePlayTextureOverlayProps;

    void LateUpdate() override;
    int GetSortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    engine::Rect bounds() const override;
    void Render(engine::WorldPass& pass) override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Image* Picture() const;
    engine::Affine2 PictureToWorld(const engine::Image& picture) const;

    const engine::Sprite* shown_ = nullptr;
    float lastFill_ = 1;
};

}  // namespace content
