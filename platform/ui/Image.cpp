/*
 * Draws a sprite or a flat colour over the element's rect, as one draw or, for a Sliced image with
 * a border, as up to nine patches. Draw takes the rect from DrawnRect, which may shrink it to the
 * sprite's shape, and then hands over to DrawSliced or builds a single ImageDraw. A partly Filled
 * image adds a clip polygon: FillOutline works it out in the unit square, and the picture's own
 * transform carries it to the screen.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kReferencePixelsPerUnit = 100;

// A sprite without a rect of its own uses the whole texture. With no texture either, the size is
// zero, which DrawnRect checks before dividing by it.
Rect SpriteRect(const Sprite& s) {
    if (s.rect.width > 0 && s.rect.height > 0) return s.rect;
    if (s.texture) return {0, 0, static_cast<float>(s.texture->width()), static_cast<float>(s.texture->height())};
    return {};
}

// Keeps the part of a polygon inside the unit square (the square is convex,
// so clipping edge by edge is exact).
std::vector<Vector2> ClipToUnitSquare(std::vector<Vector2> poly) {
    struct Edge {
        int axis;
        float bound;
        bool keepBelow;
    };
    // Each pass clips the previous pass's result against one side (axis 0 is x, 1 is y) and keeps
    // the points in order around the outline.
    const Edge edges[] = {{0, 0, false}, {0, 1, true}, {1, 0, false}, {1, 1, true}};
    for (const Edge& e : edges) {
        if (poly.empty()) break;
        auto coord = [&](Vector2 p) { return e.axis == 0 ? p.x : p.y; };
        auto inside = [&](Vector2 p) { return e.keepBelow ? coord(p) <= e.bound : coord(p) >= e.bound; };
        std::vector<Vector2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) {
                // The ends lie on different sides of the bound, so their coordinates differ and
                // the divisor is not zero. From x 0.5 to 1.5 with bound 1, t is 0.5.
                float t = (e.bound - coord(a)) / (coord(b) - coord(a));
                out.push_back(a + (b - a) * t);
            }
        }
        poly = std::move(out);
    }
    return poly;
}

}  // namespace

std::vector<Vector2> Image::FillOutline(FillMethod method, int origin, float amount, bool clockwise) {
    float a = Mathf::Clamp01(amount);
    if (a <= 0) return {};
    auto box = [](float x0, float y0, float x1, float y1) {
        return std::vector<Vector2>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    };
    if (a >= 1) return box(0, 0, 1, 1);
    switch (method) {
        case FillMethod::Horizontal:
            // An amount of 0.25 covers x from 0 to 0.25, or from 0.75 to 1 with the origin at the
            // right. Any other origin value counts as left.
            return origin == static_cast<int>(OriginHorizontal::Right) ? box(1 - a, 0, 1, 1) : box(0, 0, a, 1);
        case FillMethod::Vertical:
            return origin == static_cast<int>(OriginVertical::Top) ? box(0, 1 - a, 1, 1) : box(0, 0, 1, a);
        case FillMethod::Radial360: break;
    }
    // A pie from the centre, starting at the origin's edge. Its rim lies
    // outside the square (radius 1 against a half-diagonal of 0.71, chords of
    // at most 5 degrees), so after clipping only the two straight sides and
    // the square's own edges remain.
    static const float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    // The clamp keeps an origin outside 0..3 from reading past the table.
    float start = kStart[std::clamp(origin, 0, 3)] * kDeg2Rad;
    // With y up, angles grow counterclockwise, so clockwise is a negative sweep. From the bottom
    // (-90) an amount of 0.25 runs clockwise to -180, which fills the lower left quarter.
    float sweep = 2 * kPi * a * (clockwise ? -1.0f : 1.0f);
    // An amount of 0.25 spans 90 degrees: 18 steps, so 19 rim points after the centre.
    int steps = std::max(2, static_cast<int>(std::ceil(360.0f * a / 5.0f)));
    std::vector<Vector2> pie{{0.5f, 0.5f}};
    for (int k = 0; k <= steps; ++k) {
        float angle = start + sweep * static_cast<float>(k) / static_cast<float>(steps);
        pie.push_back({0.5f + std::cos(angle), 0.5f + std::sin(angle)});
    }
    return ClipToUnitSquare(std::move(pie));
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    Rect r = SpriteRect(*sprite);
    // At 50 pixels per unit the scale is 2, and a sprite 64 pixels wide becomes 128 wide.
    float scale = sprite->pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite->pixelsPerUnit : 1;
    // With the anchors together, sizeDelta is the size itself and not an addition to a stretched
    // span.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {r.width * scale, r.height * scale};
}

Rect Image::DrawnRect() const {
    // Needs a RectTransform; Draw checks for one before calling.
    Rect local = rectTransform()->rect();
    if (!preserveAspect || !sprite || type == ImageType::Sliced) return local;
    Rect sr = SpriteRect(*sprite);
    if (sr.width <= 0 || sr.height <= 0 || local.width <= 0 || local.height <= 0) return local;
    float aspect = sr.width / sr.height;
    Vector2 pivot = rectTransform()->pivot;
    // The rect is wider than the sprite, so the width shrinks and the pivot shares out the spare
    // room. A square sprite in a 200 by 100 rect with pivot 0.5 is drawn 100 wide, moved 50 to the
    // right.
    if (local.width / local.height > aspect) {
        float w = local.height * aspect;
        local.x += (local.width - w) * pivot.x;
        local.width = w;
    } else {
        float h = local.width / aspect;
        local.y += (local.height - h) * pivot.y;
        local.height = h;
    }
    return local;
}

void Image::Draw(DrawContext& ctx, const std::optional<Rect>& clip) {
    if (!rectTransform()) return;
    Rect local = DrawnRect();
    // A Sliced image without a border has nothing to keep unstretched and is drawn as a single
    // picture below.
    if (type == ImageType::Sliced && sprite && !(sprite->border == SpriteBorder{})) return DrawSliced(ctx, clip, local);

    bool textured = sprite && sprite->texture;
    ImageDraw d = LocalDraw(textured ? sprite->texture.get() : nullptr, textured ? SpriteRect(*sprite) : Rect{}, local,
                            clip);
    if (type == ImageType::Filled && fillAmount < 1) {
        std::vector<Vector2> outline = FillOutline(fillMethod, fillOrigin, fillAmount, fillClockwise);
        // An amount of 0 must stop here: an empty clipPolygon is also what an unfilled image
        // sends, and that one is drawn whole.
        if (outline.empty()) return;
        for (Vector2 p : outline) d.clipPolygon.push_back(d.transform.Apply(p));
    }
    ctx.DrawImage(d);
}

void Image::DrawSliced(DrawContext& ctx, const std::optional<Rect>& clip, Rect local) {
    const Sprite& s = *sprite;
    Rect sr = SpriteRect(s);
    float unit = s.pixelsPerUnit > 0 ? kReferencePixelsPerUnit / s.pixelsPerUnit : 1;
    // Borders in local units, shrunk together when the rect is too small.
    float l = s.border.left * unit, r = s.border.right * unit, b = s.border.bottom * unit, t = s.border.top * unit;
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so each becomes 20 and the middle column
    // has no width left. Each axis shrinks on its own, and the test for a positive sum avoids
    // dividing by zero.
    float fx = l + r > local.width && l + r > 0 ? local.width / (l + r) : 1;
    float fy = b + t > local.height && b + t > 0 ? local.height / (b + t) : 1;
    l *= fx;
    r *= fx;
    b *= fy;
    t *= fy;
    const float dx[] = {local.x, local.x + l, local.x + local.width - r, local.x + local.width};
    const float dy[] = {local.y, local.y + b, local.y + local.height - t, local.y + local.height};
    // The source cuts use the borders in sprite pixels, without unit or shrinking, so a shrunk
    // corner still shows its whole border art.
    const float sx[] = {sr.x, sr.x + s.border.left, sr.x + sr.width - s.border.right, sr.x + sr.width};
    const float sy[] = {sr.y, sr.y + s.border.bottom, sr.y + sr.height - s.border.top, sr.y + sr.height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect patch{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // Drops empty patches, such as the column of a border that is 0 or a middle squeezed
            // out by the shrinking above.
            if (patch.width <= 0 || patch.height <= 0 || source.width <= 0 || source.height <= 0) continue;
            ctx.DrawImage(LocalDraw(s.texture.get(), source, patch, clip));
        }
}

void Image::Reflect(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
    v.Field("preserveAspect", preserveAspect);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
}

}  // namespace engine
