/*
 * Draws a label from a cached texture. Draw() asks texture() for it, which builds a key from the
 * text, style and pixel size and rasterises again only if that key differs from the last one. The
 * raster is in screen pixels, so Draw() divides by the canvas scale to place it in the element's
 * local space.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float Text::PixelScale() const {
    Canvas* canvas = Canvas::RootOf(transform());
    float s = canvas ? canvas->currentScaleFactor() : 1;
    // Draw() divides by this scale, so zero or less must not get through.
    return s > 0 ? s : 1;
}

Text::Key Text::CurrentKey() const {
    Key k;
    k.text = text;
    float s = PixelScale();
    k.style.fontSize = fontSize * s;
    k.style.bold = bold;
    k.style.alignment = alignment;
    k.style.lineSpacing = lineSpacing;
    Vector2 size = rectTransform()->size();
    // Whole pixels in the key mean that size changes lost in rounding cause no new raster.
    k.width = std::max(1, static_cast<int>(std::lround(size.x * s)));
    k.height = std::max(1, static_cast<int>(std::lround(size.y * s)));
    return k;
}

Texture* Text::texture() {
    if (!rectTransform()) return nullptr;
    Key key = CurrentKey();
    if (!raster_ || !(key == rasterKey_)) {
        TextBitmap bitmap = RasterizeText(key.text, key.style, static_cast<float>(key.width),
                                          static_cast<float>(key.height));
        raster_ = UploadText(bitmap, raster_);
        rasterOffset_ = bitmap.offset;
        rasterKey_ = std::move(key);
    }
    return raster_.get();
}

void Text::Draw(DrawContext& ctx, const std::optional<Rect>& clip) {
    if (text.empty() || !rectTransform()) return;
    Texture* tex = texture();
    // The raster is the rect at pixel scale; map it back onto the rect.
    Rect local = rectTransform()->rect();
    float s = PixelScale();
    // The offset runs down from the top while the rect's y runs up. With a top edge at 20, scale
    // 2, offset 10 and a texture 30 high, the bottom lies at 20 - 40 / 2 = 0.
    Rect placed{local.x + rasterOffset_.x / s,
                local.y + local.height - (rasterOffset_.y + static_cast<float>(tex->height())) / s,
                static_cast<float>(tex->width()) / s, static_cast<float>(tex->height()) / s};
    ctx.DrawImage(LocalDraw(tex, {}, placed, clip));
}

void Text::Reflect(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("color", color);
    v.Field("alignment", alignment);
    v.Field("bold", bold);
    v.Field("lineSpacing", lineSpacing);
    v.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
