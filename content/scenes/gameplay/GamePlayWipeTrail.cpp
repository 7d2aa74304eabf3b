/*
 * Lets the clean case show through the water along the towel's path. Start samples the clean
 * sprite into cleanPixels_ with alpha 0 and puts a texture made from it on this object's
 * SpriteRenderer. LateUpdate turns the towel's position into trail pixels, calls Stamp along the
 * stroke and uploads the buffer again. Stamp keeps the strongest wipe per pixel in wiped_ and
 * derives the alpha from it, so a trail only grows until Start runs again.
 */
#include "content/scenes/gameplay/GamePlayWipeTrail.h"

#include <algorithm>
#include <cmath>

#include "decorate/DragObjects.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace content {
namespace {
constexpr int kShrink = 2;  // the trail's pixels per side of the case's
}

void GamePlayWipeTrail::Start() {
    engine::Sprite* picture = clean.get();
    auto* look = GetComponent<engine::SpriteRenderer>();
    // Leaving here keeps trail_ null, and LateUpdate tests trail_ before it dereferences clean.
    if (!picture || !picture->texture || !look) return;
    const engine::Texture& source = *picture->texture;
    // A rect of 301 by 201 pixels gives a 150 by 100 trail; the floor of 1 keeps a tiny picture
    // from making an empty texture.
    const int w = std::max(1, int(picture->rect.width) / kShrink), h = std::max(1, int(picture->rect.height) / kShrink);
    trail_ = engine::Texture::Create(w, h, "wipe-trail");
    cleanPixels_.assign(size_t(w) * h * 4, 0);
    wiped_.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at the middle of the 2 by 2 source block under the trail pixel: x = 0 gives
            // 1.0, the border of source pixels 0 and 1, so the filter averages them. Adding rect.x
            // keeps this right for a sprite cut from a larger texture.
            const float u = (picture->rect.x + (x + 0.5f) * kShrink) / float(source.width());
            const float v = (picture->rect.y + (y + 0.5f) * kShrink) / float(source.height());
            const engine::Color c = source.GetPixelBilinear(u, v);
            uint8_t* p = &cleanPixels_[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255);
            // Invisible until wiped; the colour is already in place, so Stamp has only this byte
            // to write.
            p[3] = 0;
        }
    trail_->LoadRawTextureDataAndApply(cleanPixels_);
    // Dividing pixelsPerUnit by kShrink keeps the world size: 200 pixels at 100 per unit and 100
    // pixels at 50 both span 2 units.
    look->sprite = engine::Sprite::Create(trail_, {}, picture->pivot, picture->pixelsPerUnit / kShrink, "wipe-trail");
}

bool GamePlayWipeTrail::Wiping() const {
    const engine::SpriteRenderer* overlay = water.get();
    const engine::GameObject* hit = towelHit.get();
    const DragObjects* tool = towel.get();
    return overlay && hit && hit->activeInHierarchy() && overlay->color.a > 0 && !(tool && tool->check);
}

void GamePlayWipeTrail::LateUpdate() {
    // Once the towel is done the case is clean all over, and the shine that
    // follows plays on the plain case beneath.
    if (const DragObjects* tool = towel.get(); tool && tool->check)
        if (auto* look = GetComponent<engine::SpriteRenderer>(); look && look->enabled) look->enabled = false;
    // Forgetting the last place here stops the next stroke from being joined to the old one by a
    // straight band. Wiping also proves towelHit is set before it is used below.
    if (!trail_ || !Wiping()) {
        hasLast_ = false;
        return;
    }
    const engine::Vector3 local = transform().InverseTransformPoint(towelHit->transform().position());
    engine::Sprite* picture = clean.get();
    const float ppu = picture->pixelsPerUnit / kShrink;
    // Local zero falls on the pivot: with a pivot of 0.5, a 200 pixel trail and 50 pixels per
    // unit, local x = 1 gives pixel 150.
    const engine::Vector2 at{local.x * ppu + picture->pivot.x * float(trail_->width()),
                             local.y * ppu + picture->pivot.y * float(trail_->height())};
    // Fast strokes stay whole: stamps along the way from the last frame's place.
    const engine::Vector2 from = hasLast_ ? last_ : at;
    // A third of the radius between stamps makes neighbours overlap. At 50 pixels per unit a
    // radius of 0.55 is 27.5 pixels, so the step is about 9.2 and a 40 pixel move takes 5 stamps.
    const float step = std::max(1.0f, radius * ppu / 3);
    const float length = std::hypot(at.x - from.x, at.y - from.y);
    // At least one stamp, so a towel that has just landed or stands still also leaves its mark.
    const int stamps = std::max(1, int(std::ceil(length / step)));
    for (int i = 1; i <= stamps; ++i) {
        const float t = float(i) / float(stamps);
        Stamp({from.x + (at.x - from.x) * t, from.y + (at.y - from.y) * t});
    }
    last_ = at;
    hasLast_ = true;
    trail_->LoadRawTextureDataAndApplyChanges(cleanPixels_);
}

void GamePlayWipeTrail::Stamp(engine::Vector2 c) {
    const int w = trail_->width(), h = trail_->height();
    engine::Sprite* picture = clean.get();
    const float r = radius * picture->pixelsPerUnit / kShrink;
    const engine::Texture& source = *picture->texture;
    for (int y = std::max(0, int(c.y - r)); y <= std::min(h - 1, int(c.y + r)); ++y)
        for (int x = std::max(0, int(c.x - r)); x <= std::min(w - 1, int(c.x + r)); ++x) {
            // Distance from the pixel's centre as a share of the radius: 0 in the middle, 1 at the
            // rim.
            const float d = std::hypot(float(x) + 0.5f - c.x, float(y) + 0.5f - c.y) / r;
            if (d >= 1) continue;
            // A soft edge, and a wipe is never quite spotless in one pass.
            const uint8_t strength = uint8_t(230 * std::min(1.0f, (1 - d) * 2.5f));
            uint8_t& mark = wiped_[size_t(y) * w + x];
            // Strength is 230 out to d = 0.6 and then falls, for example to 143 at d = 0.75. Only
            // a stronger stamp changes a pixel, so the overlapping stamps of a stroke do not add
            // up and a soft edge never weakens a full wipe.
            if (strength <= mark) continue;
            mark = strength;
            const float u = (picture->rect.x + (x + 0.5f) * kShrink) / float(source.width());
            const float v = (picture->rect.y + (y + 0.5f) * kShrink) / float(source.height());
            // Scaling by the picture's own alpha keeps the transparent area around the case clear.
            const float body = source.GetPixelBilinear(u, v).a;
            cleanPixels_[(size_t(y) * w + x) * 4 + 3] = uint8_t(float(mark) * body);
        }
}

float GamePlayWipeTrail::WipedShare() const {
    // Before Start has filled the buffer there is nothing to divide by.
    if (wiped_.empty()) return 0;
    size_t on = 0;
    for (uint8_t m : wiped_) on += m > 0;
    return float(on) / float(wiped_.size());
}

void GamePlayWipeTrail::Reflect(engine::FieldVisitor& v) {
    v.Field("water", water);
    v.Field("towelHit", towelHit);
    v.Field("towel", towel);
    v.Field("radius", radius);
}

}  // namespace content
