// Small pixman helpers shared by the compositor's drawing code: an owning
// handle, affine transforms from Affine2, views of texture regions and
// polygon coverage. Internal to platform/render.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include <pixman.h>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine::pix {

struct Unref {
    void operator()(pixman_image_t* i) const {
        if (i) pixman_image_unref(i);
    }
};
using Image = std::unique_ptr<pixman_image_t, Unref>;

// Integer pixel box [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    Box Intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Box covering the image of the unit square under m.
Box UnitSquareBounds(const Affine2& m);

// Sets the image's transform so that it samples through `sourceToDest`
// (pixman wants the inverse). False when the map is degenerate.
bool SetSourceToDest(pixman_image_t* image, const Affine2& sourceToDest);
// The fixed-point map SetSourceToDest gives pixman (dest to source).
bool DestToSource(const Affine2& sourceToDest, pixman_transform_t& out);
void ClearTransform(pixman_image_t* image);
void SetSampling(pixman_image_t* image, FilterMode filter, pixman_repeat_t repeat);

// The rectangle of texels (origin bottom-left, rounded to whole texels) as a
// pixman region: the image's own size and row offset. Parts outside are
// clamped away. width/height 0 means nothing remains.
struct Region {
    int x = 0, yTop = 0, width = 0, height = 0;
    bool whole = false;
};
Region TexelRegion(const Texture& texture, const Rect& sourceRect);
// A view (no copy) of a region of an a8r8g8b8 image, or a new reference to
// the image itself when the region is all of it.
Image View(pixman_image_t* image, const Region& region);

// True when every pixel on the region's outer ring is fully transparent.
bool ClearBorder(pixman_image_t* image, const Region& region);

// Parts of `box` (bands of a few rows, each cut to the quad's span in it,
// with a pixel to spare) that hold every pixel whose centre lies in the quad.
std::vector<Box> OutlineBands(const std::array<Vector2, 4>& quad, const Box& box);

// Maps region pixels (top row first) to the unit square (y up).
Affine2 RegionToUnit(const Region& region);

// 8-bit antialiased coverage of a polygon (points in the box's frame space),
// the size of `box`.
Image PolygonCoverage(const std::vector<Vector2>& framePoints, const Box& box);

Image Solid(Color straight);

}  // namespace engine::pix
