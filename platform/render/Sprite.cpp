/*
 * Creates sprites with a usable scale and a rect fitted to their texture, then derives world size
 * and pivot placement from those fields on each call.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Log.h"

namespace engine {

AssetRef<Sprite> Sprite::Create(AssetRef<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->pivot = pivot;
    // size() divides by this value, so zero or less is replaced.
    if (pixelsPerUnit <= 0) {
        Log::Error("Sprite '" + s->name + "': pixelsPerUnit must be positive, using 100");
        pixelsPerUnit = 100;
    }
    s->pixelsPerUnit = pixelsPerUnit;
    if (texture) {
        Rect whole{0, 0, float(texture->width()), float(texture->height())};
        if (rect.width <= 0 || rect.height <= 0) {
            rect = whole;
        } else {
            float x0 = std::clamp(rect.x, 0.0f, whole.width), y0 = std::clamp(rect.y, 0.0f, whole.height);
            // Clamping from x0 keeps the width from going negative. On a 100 texel wide texture, x
            // 90 with width 20 becomes width 10, and x 150 becomes width 0.
            float x1 = std::clamp(rect.x + rect.width, x0, whole.width);
            float y1 = std::clamp(rect.y + rect.height, y0, whole.height);
            Rect clamped{x0, y0, x1 - x0, y1 - y0};
            if (!(clamped == rect)) Log::Warning("Sprite '" + s->name + "': rect lies outside its texture, clamped");
            rect = clamped;
        }
    }
    // Without a texture the rect is stored as given, unchecked.
    s->rect = rect;
    s->texture = std::move(texture);
    return s;
}

Vector2 Sprite::size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

Rect Sprite::localBounds() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

}  // namespace engine
