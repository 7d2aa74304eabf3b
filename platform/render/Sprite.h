// A sprite: a rectangle of a texture with a pivot, shown at 100 pixels per
// world unit unless told otherwise.
#pragma once
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

// Nine-slice border in texels, for UI images drawn sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite : public Asset {
public:
    AssetRef<Texture> texture;
    Rect rect;                  // texels, origin bottom-left
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100;
    SpriteBorder border;

    // A rect outside the texture is logged and clamped to it; an empty rect
    // means the whole texture.
    static AssetRef<Sprite> Create(AssetRef<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                   float pixelsPerUnit = 100, std::string name = {});

    // Size in world units.
    Vector2 size() const;
    // Local placement of the sprite in world units (pivot at the origin).
    Rect localBounds() const;
};

}  // namespace engine
