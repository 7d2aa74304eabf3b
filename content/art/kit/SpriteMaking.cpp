/*
 * Runs a drawing callback on a fresh painter, copies the cairo pixels into an engine texture and
 * wraps it in a sprite. The copy changes row order, channel order and alpha form on the way.
 */
#include "content/art/kit/SpriteMaking.h"

#include <cairo.h>

#include <algorithm>

namespace content::art {

engine::AssetRef<engine::Texture> TakeTexture(engine::Painter& painter, const std::string& name) {
    cairo_surface_t* surface = cairo_get_target(painter.cairo());
    // Cairo must finish pending drawing before its pixel memory is read directly.
    cairo_surface_flush(surface);
    const int w = painter.width(), h = painter.height();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto texture = engine::Texture::Create(w, h, name);
    uint8_t* out = texture->pixels().data();
    for (int y = 0; y < h; ++y) {
        // Stride counts bytes and may include padding, so rows are found by it and not by w * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        uint8_t* o = out + size_t(h - 1 - y) * w * 4;  // the engine keeps the bottom row first
        for (int x = 0; x < w; ++x, o += 4) {
            uint32_t word = row[x];
            uint32_t a = word >> 24;
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Undoes the premultiplying, rounded to nearest: c = 64 with a = 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 is handled above because it would divide by zero.
            auto un = [a](uint32_t c) { return uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
            o[0] = un((word >> 16) & 0xFF);
            o[1] = un((word >> 8) & 0xFF);
            o[2] = un(word & 0xFF);
            o[3] = uint8_t(a);
        }
    }
    return texture;
}

SpriteRef MakeSprite(engine::Painter& painter, const SpriteInfo& info) {
    auto sprite = engine::Sprite::Create(TakeTexture(painter, info.name), {}, info.pivot, info.pixelsPerUnit,
                                         info.name);
    sprite->border = info.border;
    return sprite;
}

SpriteRef DrawSprite(int width, int height, const SpriteInfo& info, const std::function<void(cairo_t*)>& fn) {
    engine::Painter painter(width, height);
    cairo_t* cr = painter.cairo();
    cairo_save(cr);
    fn(cr);
    cairo_restore(cr);
    return MakeSprite(painter, info);
}

}  // namespace content::art
