#include "platform/render/DrawContext.h"

#include <pixman.h>

#include "platform/render/Framebuffer.h"
#include "platform/render/ImageCache.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/PixmanImage.h"

namespace engine {

// ---------------------------------------------------------------- coverage

CoverageMask::CoverageMask(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      image_(pixman_image_create_bits(PIXMAN_a8, width_, height_, nullptr, 0)) {}

CoverageMask::~CoverageMask() { pixman_image_unref(image_); }

uint8_t CoverageMask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    auto* bits = reinterpret_cast<const uint8_t*>(pixman_image_get_data(image_));
    return bits[size_t(height_ - 1 - y) * pixman_image_get_stride(image_) + x];
}

void CoverageMask::Clear() {
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(image_));
    std::fill(bits, bits + size_t(pixman_image_get_stride(image_)) * height_, uint8_t(0));
}

// ---------------------------------------------------------------- drawing

namespace {

bool AxisAligned(const Affine2& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

std::vector<Vector2> UnitSquareCorners(const Affine2& m) {
    return {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({1, 1}), m.Apply({0, 1})};
}

// Whole pixels nearest to an axis-aligned shape's edges, for flat fills.
pix::Box RoundedBox(const Affine2& m) {
    Vector2 p = m.Apply({0, 0}), q = m.Apply({1, 1});
    return {Mathf::RoundToInt(std::min(p.x, q.x)), Mathf::RoundToInt(std::min(p.y, q.y)),
            Mathf::RoundToInt(std::max(p.x, q.x)), Mathf::RoundToInt(std::max(p.y, q.y))};
}

void InMask(pixman_image_t* mask, pixman_image_t* limit, int srcX, int srcY, const pix::Box& box) {
    pixman_image_composite32(PIXMAN_OP_IN, limit, nullptr, mask, srcX, srcY, 0, 0, 0, 0, box.width(), box.height());
}

pix::Image GradientSource(const LinearGradient& g, const Affine2& frameFromScreen) {
    if (g.stops.empty()) return nullptr;
    Vector2 a = frameFromScreen.Apply(g.from), b = frameFromScreen.Apply(g.to);
    if (Vector2::Distance(a, b) < 1e-4f) b.x += 1e-3f;
    pixman_point_fixed_t p1{pixman_double_to_fixed(a.x), pixman_double_to_fixed(a.y)};
    pixman_point_fixed_t p2{pixman_double_to_fixed(b.x), pixman_double_to_fixed(b.y)};
    std::vector<pixman_gradient_stop_t> stops;
    for (const GradientStop& s : g.stops) {
        // Gradient stops are straight colours; pixman premultiplies as it walks.
        Color c = pixel::Clamped(s.color);
        auto ch = [](float v) { return static_cast<uint16_t>(std::lround(v * 65535.0f)); };
        stops.push_back({pixman_double_to_fixed(Mathf::Clamp01(s.offset)), {ch(c.r), ch(c.g), ch(c.b), ch(c.a)}});
    }
    pix::Image img(pixman_image_create_linear_gradient(&p1, &p2, stops.data(), int(stops.size())));
    if (img) pixman_image_set_repeat(img.get(), PIXMAN_REPEAT_PAD);
    return img;
}

}  // namespace

DrawContext::DrawContext(Framebuffer& target) : target_(target), cache_(std::make_unique<ImageCache>()) {}
DrawContext::~DrawContext() = default;

int DrawContext::width() const { return target_.width(); }
int DrawContext::height() const { return target_.height(); }

void DrawContext::DrawImage(const ImageDraw& d) {
    Color tint = pixel::Clamped(d.color);
    float alpha = tint.a * Mathf::Clamp01(d.opacity);
    if (alpha <= 0 && d.blend == BlendMode::Over) return;

    const Affine2 frameFromScreen{1, 0, 0, -1, 0, float(height())};
    const Affine2 unitToFrame = frameFromScreen * d.transform;
    const bool aligned = AxisAligned(unitToFrame);
    const pix::Box frame{0, 0, width(), height()};
    // Axis-aligned shapes snap to whole pixels; turned ones are cut out by
    // their polygon, so that clamped sampling never paints past the edges.
    pix::Box box = aligned ? RoundedBox(unitToFrame) : pix::UnitSquareBounds(unitToFrame);
    box = box.Intersect(frame);
    if (d.clip) box = box.Intersect(RoundedBox(frameFromScreen * RectTransformToScreen(*d.clip)));
    // A mask texture samples clamped inside its own shape and gives nothing
    // outside it, the same way the image does.
    const Affine2 maskUnitToFrame = frameFromScreen * d.maskTransform;
    const bool maskAligned = AxisAligned(maskUnitToFrame);
    if (d.maskTexture && maskAligned) box = box.Intersect(RoundedBox(maskUnitToFrame));
    if (box.empty()) return;

    // The source: the texture region (tinted when the colour is not white),
    // or the flat colour, whose alpha then rides along in the source.
    pix::Image src;
    bool alphaInSource = false;
    if (d.texture) {
        pix::Region region = pix::TexelRegion(*d.texture, d.sourceRect);
        if (region.width <= 0 || region.height <= 0) return;
        Color32 rgb{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), 255};
        src = rgb == Color32{255, 255, 255, 255} ? pix::View(d.texture->image(), region)
                                                 : cache_->Tinted(*d.texture, region, rgb);
        if (!pix::SetSourceToDest(src.get(), unitToFrame * pix::RegionToUnit(region))) return;
        pix::SetSampling(src.get(), d.filter.value_or(d.texture->filterMode),
                         d.texture->wrapMode == TextureWrapMode::Repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
    } else if (d.gradient) {
        src = GradientSource(*d.gradient, frameFromScreen);
        if (!src) return;
    } else {
        src = pix::Solid({tint.r, tint.g, tint.b, alpha});
        alphaInSource = true;
    }

    std::vector<std::vector<Vector2>> polygons;
    if (!aligned) polygons.push_back(UnitSquareCorners(unitToFrame));
    if (d.maskTexture && !maskAligned) polygons.push_back(UnitSquareCorners(maskUnitToFrame));
    if (!d.clipPolygon.empty()) {
        std::vector<Vector2> frameClip;
        frameClip.reserve(d.clipPolygon.size());
        for (Vector2 p : d.clipPolygon) frameClip.push_back(frameFromScreen.Apply(p));
        polygons.push_back(std::move(frameClip));
    }
    const bool partialAlpha = alpha < 1 && !alphaInSource;
    const bool temp = !polygons.empty() || d.maskTexture || (d.coverage && partialAlpha) ||
                      (d.blend == BlendMode::Copy && (d.coverage || partialAlpha));

    pix::Image mask;
    int maskX = 0, maskY = 0;
    if (!temp) {
        if (d.coverage) {
            mask.reset(pixman_image_ref(d.coverage->image()));
            maskX = box.x0;
            maskY = box.y0;
        } else if (partialAlpha) {
            mask = pix::Solid({1, 1, 1, alpha});
        }
    } else {
        mask.reset(pixman_image_create_bits(PIXMAN_a8, box.width(), box.height(), nullptr, 0));
        if (d.coverage) {
            pixman_image_composite32(PIXMAN_OP_SRC, d.coverage->image(), nullptr, mask.get(), box.x0, box.y0, 0, 0,
                                     0, 0, box.width(), box.height());
        } else {
            pixman_color_t full{0, 0, 0, 0xFFFF};
            pixman_rectangle16_t all{0, 0, uint16_t(box.width()), uint16_t(box.height())};
            pixman_image_fill_rectangles(PIXMAN_OP_SRC, mask.get(), &full, 1, &all);
        }
        for (auto& poly : polygons) {
            pix::Image cover = pix::PolygonCoverage(poly, box);
            InMask(mask.get(), cover.get(), 0, 0, box);
        }
        if (d.maskTexture) {
            pix::Region mr = pix::TexelRegion(*d.maskTexture, d.maskSourceRect);
            pix::Image limit = mr.width > 0 && mr.height > 0 ? pix::View(d.maskTexture->image(), mr) : nullptr;
            if (!limit || !pix::SetSourceToDest(limit.get(), maskUnitToFrame * pix::RegionToUnit(mr)))
                return;  // nothing of the mask shows, so nothing of the image
            pix::SetSampling(limit.get(), d.maskTexture->filterMode, PIXMAN_REPEAT_PAD);
            InMask(mask.get(), limit.get(), box.x0, box.y0, box);
        }
        if (partialAlpha) {
            pix::Image a = pix::Solid({1, 1, 1, alpha});
            InMask(mask.get(), a.get(), 0, 0, box);
        }
    }

    pixman_image_t* dest = target_.image();
    if (d.blend == BlendMode::Copy && mask) {
        // dest = src * m + dest * (1 - m): clear the covered share, then add.
        pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, mask.get(), nullptr, dest, maskX, maskY, 0, 0, box.x0,
                                 box.y0, box.width(), box.height());
        pixman_image_composite32(PIXMAN_OP_ADD, src.get(), mask.get(), dest, box.x0, box.y0, maskX, maskY, box.x0,
                                 box.y0, box.width(), box.height());
        return;
    }
    pixman_op_t op = d.blend == BlendMode::Copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    pixman_image_composite32(op, src.get(), mask.get(), dest, box.x0, box.y0, maskX, maskY, box.x0, box.y0,
                             box.width(), box.height());
}

void DrawContext::FillRect(Rect screenRect, Color color, std::optional<Rect> clip) {
    ImageDraw d;
    d.transform = RectTransformToScreen(screenRect);
    d.color = color;
    d.clip = clip;
    DrawImage(d);
}

namespace {
// A fill of the polygon's bounding pixels, cut to the polygon.
ImageDraw PolygonFill(const std::vector<Vector2>& points) {
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    ImageDraw d;
    d.transform = RectTransformToScreen({std::floor(x0), std::floor(y0), std::ceil(x1) - std::floor(x0),
                                         std::ceil(y1) - std::floor(y0)});
    d.clipPolygon = points;
    return d;
}
}  // namespace

void DrawContext::FillPolygon(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    ImageDraw d = PolygonFill(points);
    d.color = color;
    DrawImage(d);
}

void DrawContext::FillPolygon(const std::vector<Vector2>& points, const LinearGradient& gradient) {
    if (points.size() < 3) return;
    ImageDraw d = PolygonFill(points);
    d.gradient = &gradient;
    DrawImage(d);
}

std::unique_ptr<CoverageMask> DrawContext::MakeMask() const {
    return std::make_unique<CoverageMask>(width(), height());
}

void DrawContext::AddToMask(CoverageMask& mask, Texture& texture, Rect sourceRect, const Affine2& transform,
                            float alphaCutoff) {
    pix::Region region = pix::TexelRegion(texture, sourceRect);
    if (region.width <= 0 || region.height <= 0) return;
    const Affine2 frameFromScreen{1, 0, 0, -1, 0, float(mask.height())};
    const Affine2 unitToFrame = frameFromScreen * transform;
    const bool aligned = AxisAligned(unitToFrame);
    pix::Box box = (aligned ? RoundedBox(unitToFrame) : pix::UnitSquareBounds(unitToFrame))
                       .Intersect({0, 0, mask.width(), mask.height()});
    if (box.empty()) return;
    pix::Image src = alphaCutoff >= 0
                         ? cache_->Thresholded(texture, region, ToByte(alphaCutoff))
                         : pix::View(texture.image(), region);
    if (!pix::SetSourceToDest(src.get(), unitToFrame * pix::RegionToUnit(region))) return;
    pix::SetSampling(src.get(), texture.filterMode, PIXMAN_REPEAT_PAD);
    // Clamped sampling inside the shape; a turned shape is cut by its outline.
    pix::Image shape = aligned ? nullptr : pix::PolygonCoverage(UnitSquareCorners(unitToFrame), box);
    pixman_image_composite32(PIXMAN_OP_OVER, src.get(), shape.get(), mask.image(), box.x0, box.y0, 0, 0, box.x0,
                             box.y0, box.width(), box.height());
}

void DrawContext::AddRectToMask(CoverageMask& mask, Rect r) {
    const Affine2 frameFromScreen{1, 0, 0, -1, 0, float(mask.height())};
    pix::Box box = RoundedBox(frameFromScreen * RectTransformToScreen(r)).Intersect({0, 0, mask.width(), mask.height()});
    if (box.empty()) return;
    pixman_color_t full{0, 0, 0, 0xFFFF};
    pixman_rectangle16_t rect{int16_t(box.x0), int16_t(box.y0), uint16_t(box.width()), uint16_t(box.height())};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, mask.image(), &full, 1, &rect);
}

}  // namespace engine
