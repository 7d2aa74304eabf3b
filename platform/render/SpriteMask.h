// A sprite mask: where its sprite's alpha is above alphaCutoff, sprites with
// VisibleInsideMask may show. It draws nothing itself.
#pragma once
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {

struct SpriteMaskProps {
    AssetRef<Sprite> sprite = nullptr;
    float alphaCutoff = 0.2f;
};

class SpriteMask : public Component, public SpriteMaskProps {
public:
    using Props = SpriteMaskProps;
    void Reflect(FieldVisitor& v) override;
    // Sprite placement: unit square of the sprite rect to world units.
    Affine2 SpriteToWorld() const;
};

}  // namespace engine
