/*
 * Turns float geometry and texel rectangles into the integer boxes, fixed-point transforms, image
 * views and coverage masks that pixman draws with. A texel rectangle first becomes a Region
 * counted from the top row, and View, ClearBorder and RegionToUnit then work from that Region.
 * Transforms arrive as source to destination and reach pixman inverted. Nothing is kept between
 * calls, and a returned Image holds its own reference, which the handle releases.
 */
#include "platform/render/PixmanImage.h"

#include <limits>

#include <cairo.h>

#include "platform/render/Bounds.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/Texture.h"

namespace engine::pix {

Box UnitSquareBounds(const Affine2& m) {
    Rect r = UnitSquareBoundsOf(m);
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // Keep far-off geometry from overflowing int.
    auto lim = [](float v) { return std::clamp(v, -1e8f, 1e8f); };
    // A hair of slack so that exact pixel edges do not grow the box.
    constexpr float kSnap = 1e-3f;
    // Edges at 9.9995 and 20.0004 give 10 and 20, not 9 and 21.
    return {int(std::floor(lim(x0) + kSnap)), int(std::floor(lim(y0) + kSnap)), int(std::ceil(lim(x1) - kSnap)),
            int(std::ceil(lim(y1) - kSnap))};
}

bool DestToSource(const Affine2& m, pixman_transform_t& out) {
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    Affine2 inv = m.Inverse();
    pixman_f_transform_t f;
    f.m[0][0] = inv.a;
    f.m[0][1] = inv.c;
    f.m[0][2] = inv.tx;
    f.m[1][0] = inv.b;
    f.m[1][1] = inv.d;
    f.m[1][2] = inv.ty;
    f.m[2][0] = 0;
    f.m[2][1] = 0;
    f.m[2][2] = 1;
    // Also false when an entry is too large for pixman's 16.16 fixed point, as a strongly
    // shrinking map can make it.
    return pixman_transform_from_pixman_f_transform(&out, &f);
}

bool SetSourceToDest(pixman_image_t* image, const Affine2& m) {
    pixman_transform_t t;
    // On failure the image keeps the transform it had.
    return DestToSource(m, t) && pixman_image_set_transform(image, &t);
}

void ClearTransform(pixman_image_t* image) { pixman_image_set_transform(image, nullptr); }

void SetSampling(pixman_image_t* image, FilterMode filter, pixman_repeat_t repeat) {
    pixman_image_set_filter(image, filter == FilterMode::Point ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                            nullptr, 0);
    pixman_image_set_repeat(image, repeat);
}

Region TexelRegion(const Texture& texture, const Rect& r) {
    int w = texture.width(), h = texture.height();
    // A rectangle without area selects the whole texture, wherever it lies.
    if (r.width <= 0 || r.height <= 0) return {0, 0, w, h, true};
    // Both edges are rounded, rather than one edge and the size, so rectangles that share an edge
    // neither overlap nor leave a gap.
    int x0 = std::clamp(Mathf::RoundToInt(r.x), 0, w), x1 = std::clamp(Mathf::RoundToInt(r.x + r.width), 0, w);
    int y0 = std::clamp(Mathf::RoundToInt(r.y), 0, h), y1 = std::clamp(Mathf::RoundToInt(r.y + r.height), 0, h);
    // Flips to top-down rows: with h = 64, y = 10 and height 20, y1 is 30 and yTop is 34.
    Region out{x0, h - y1, std::max(0, x1 - x0), std::max(0, y1 - y0), false};
    out.whole = out.x == 0 && out.yTop == 0 && out.width == w && out.height == h;
    return out;
}

Image View(pixman_image_t* image, const Region& region) {
    // This is the same pixman image, so a transform or filter set through the result applies to
    // the original too.
    if (region.whole) return Image(pixman_image_ref(image));
    int stride = pixman_image_get_stride(image);
    auto* base = reinterpret_cast<uint8_t*>(pixman_image_get_data(image));
    auto* bits = reinterpret_cast<uint32_t*>(base + size_t(region.yTop) * stride + size_t(region.x) * 4);
    // The view borrows the pixels and keeps the full image's stride; the source image must outlive
    // it.
    return Image(pixman_image_create_bits(pixman_image_get_format(image), region.width, region.height, bits, stride));
}

// Pixel corner (0, 0) maps to (0, 1) and (width, height) to (1, 0); neither size may be zero.
Affine2 RegionToUnit(const Region& region) { return {1.0f / region.width, 0, 0, -1.0f / region.height, 0, 1}; }

Image PolygonCoverage(const std::vector<Vector2>& pts, const Box& box) {
    Image mask(pixman_image_create_bits(PIXMAN_a8, box.width(), box.height(), nullptr, 0));
    // pixman clears the memory it allocates, so too few points give a mask of zero coverage.
    if (pts.size() < 3 || !mask) return mask;
    int stride = pixman_image_get_stride(mask.get());
    // cairo draws straight into the mask's memory, so the surface must be finished before the mask
    // is used.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixman_image_get_data(mask.get())), CAIRO_FORMAT_A8, box.width(), box.height(),
        stride);
    cairo_t* cr = cairo_create(s);
    cairo_move_to(cr, pts[0].x - box.x0, pts[0].y - box.y0);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x - box.x0, pts[i].y - box.y0);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return mask;
}

Image Solid(Color straight) {
    pixman_color_t c = pixel::ToPixman(straight);
    return Image(pixman_image_create_solid_fill(&c));
}

bool ClearBorder(pixman_image_t* image, const Region& region) {
    if (!image || region.width <= 0 || region.height <= 0) return false;
    const auto* bits = reinterpret_cast<const uint8_t*>(pixman_image_get_data(image));
    const int stride = pixman_image_get_stride(image);
    if (!bits || pixman_image_get_format(image) != PIXMAN_a8r8g8b8) return false;
    auto row = [&](int j) {
        return reinterpret_cast<const uint32_t*>(bits + size_t(region.yTop + j) * stride) + region.x;
    };
    const uint32_t* top = row(0);
    const uint32_t* bottom = row(region.height - 1);
    // ORing two words leaves the top byte zero only if both alphas are zero.
    for (int i = 0; i < region.width; ++i)
        if ((top[i] | bottom[i]) >> 24) return false;
    for (int j = 1; j < region.height - 1; ++j) {
        const uint32_t* r = row(j);
        if ((r[0] | r[region.width - 1]) >> 24) return false;
    }
    return true;
}

std::vector<Box> OutlineBands(const std::array<Vector2, 4>& quad, const Box& box) {
    // Bands of this many rows: fewer calls against fewer skipped pixels.
    constexpr int kBand = 16;
    std::vector<Box> bands;
    for (int y0 = box.y0; y0 < box.y1; y0 += kBand) {
        const int y1 = std::min(box.y1, y0 + kBand);
        // The quad's x extent between the band's top and bottom lines: its
        // corners inside the band and where its edges cross the two lines.
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        auto take = [&](float x) { lo = std::min(lo, x), hi = std::max(hi, x); };
        for (size_t i = 0; i < 4; ++i) {
            const Vector2 a = quad[i], b = quad[(i + 1) % 4];
            if (a.y >= y0 && a.y <= y1) take(a.x);
            for (float line : {float(y0), float(y1)})
                if ((a.y - line) * (b.y - line) < 0) take(a.x + (b.x - a.x) * (line - a.y) / (b.y - a.y));
        }
        // No corner or crossing was found, so the quad misses this band.
        if (lo > hi) continue;
        const Box band = Box{int(std::floor(lo)) - 1, y0, int(std::ceil(hi)) + 1, y1}.Intersect(box);
        if (!band.empty()) bands.push_back(band);
    }
    return bands;
}

}  // namespace engine::pix
