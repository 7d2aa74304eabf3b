/*
 * Builds the shared particle dot on the first call: a white 32 x 32 texture, opaque near the
 * centre and fading to nothing at the rim, as a sprite one world unit wide.
 */
#include "platform/render/SoftDot.h"

namespace engine {

const AssetRef<Sprite>& SoftDotSprite() {
    static const AssetRef<Sprite> dot = [] {
        constexpr int kSize = 32;
        auto t = Texture::Create(kSize, kSize, "Default-Particle");
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Distance 0.5 gives alpha 0.5; the corners, beyond distance 1, clamp to 0.
                float a = Mathf::Clamp01(1 - d);
                t->SetPixel(x, y, {255, 255, 255, ToByte(a * a * (3 - 2 * a))});
            }
        t->Apply();
        return Sprite::Create(t, {}, {0.5f, 0.5f}, kSize, "Default-Particle");
    }();
    return dot;
}

}  // namespace engine
