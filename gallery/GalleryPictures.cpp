/*
 * Turns a kept case's PNG into a sprite: the bytes come from the store, are decoded, shrunk to the
 * wanted side, applied and wrapped. A failed read or decode ends the chain with a null sprite and
 * the reason in the caller's error text. Shrinking works on the pixel arrays directly, four bytes
 * per pixel with alpha last.
 */
#include "gallery/GalleryPictures.h"

#include <algorithm>
#include <cmath>

#include "gallery/GalleryStore.h"
#include "platform/render/PngDecode.h"

engine::AssetRef<engine::Texture> Shrunk(const engine::AssetRef<engine::Texture>& texture, int maxSide) {
    const int w = texture->width(), h = texture->height();
    // The longer side decides: 1920 x 1080 with maxSide 300 gives k = 0.15625 and a 300 x 169
    // copy. A picture that already fits is returned as it is, never enlarged.
    const float k = static_cast<float>(std::max(1, maxSide)) / static_cast<float>(std::max(w, h));
    if (k >= 1) return texture;
    const int sw = std::max(1, static_cast<int>(std::lround(w * k))),
              sh = std::max(1, static_cast<int>(std::lround(h * k)));
    auto out = engine::Texture::Create(sw, sh, texture->name);
    const std::vector<uint8_t>& from = texture->pixels();
    std::vector<uint8_t>& to = out->pixels();
    for (int y = 0; y < sh; ++y) {
        // The next block starts where this one ends, so no source row is skipped or counted twice:
        // 1920 rows into 300 gives 0-5, 6-11, 12-18.
        const int y0 = y * h / sh, y1 = std::max(y0 + 1, (y + 1) * h / sh);
        for (int x = 0; x < sw; ++x) {
            const int x0 = x * w / sw, x1 = std::max(x0 + 1, (x + 1) * w / sw);
            // Colours weighted by their alpha, so clear pixels add no dark fringe.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = &from[(size_t(sy) * w + sx) * 4];
                    r += p[0] * double(p[3]);
                    g += p[1] * double(p[3]);
                    b += p[2] * double(p[3]);
                    a += p[3];
                }
            uint8_t* q = &to[(size_t(y) * sw + x) * 4];
            // Colour is divided by the summed alpha, but alpha by the pixel count. One opaque red
            // and one clear pixel give full red at alpha 128.
            const double n = double(y1 - y0) * (x1 - x0);
            q[0] = a > 0 ? static_cast<uint8_t>(std::lround(r / a)) : 0;
            q[1] = a > 0 ? static_cast<uint8_t>(std::lround(g / a)) : 0;
            q[2] = a > 0 ? static_cast<uint8_t>(std::lround(b / a)) : 0;
            q[3] = static_cast<uint8_t>(std::lround(a / n));
        }
    }
    return out;
}

engine::AssetRef<engine::Sprite> LoadGalleryPicture(const GalleryStore& store, int id, int maxSide,
                                                    std::string& error) {
    std::string png;
    if (!store.ReadPicture(id, png, error)) return {};
    const std::string name = store.PicturePath(id).filename().string();
    engine::AssetRef<engine::Texture> texture = engine::DecodePng(png, name, error);
    if (!texture) return {};
    texture = Shrunk(texture, maxSide);
    texture->Apply();
    return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, name);
}
