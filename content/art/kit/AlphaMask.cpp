/*
 * Turns cairo paths or pictures into single-channel coverage masks that can be softened, widened,
 * reduced to an edge and painted in one colour. Of and OfPicture create a mask; Blur and Grow then
 * rewrite its pixels in place with box averages, while Rim and Copy leave it alone and return a
 * new one. Each mask owns its surface and remembers the device pixel of its top left corner, which
 * Paint uses to put it back in place. A mask without a surface counts as empty: those operations
 * skip it, but data and stride expect a surface.
 */
#include "content/art/kit/AlphaMask.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::art {

namespace {

// Running-sum box blurs: along each row, and down all columns at once so the
// vertical pass walks memory in order.
void BoxRows(unsigned char* data, int w, int h, int stride, int radius) {
    // Padded copies of each row spare the bounds tests; a fixed-point
    // reciprocal spares the divisions.
    std::vector<int> line(static_cast<size_t>(w + 2 * radius + 2), 0);
    // The added 1 makes up for the rounded-down division. With radius 1 the factor is 21846, so
    // three full pixels, 765 in sum, give 255; with 21845 they would give 254. For very wide boxes
    // the factor can overshoot, hence the limit of 255 below.
    const uint32_t inverse = (1u << 16) / uint32_t(2 * radius + 1) + 1;
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + size_t(y) * stride;
        // Shifted by radius so that indexes from -radius up to w + radius stay inside the buffer.
        // The cells on both sides remain zero for every row, so pixels beyond the edge count as
        // uncovered.
        int* padded = line.data() + radius;
        for (int x = 0; x < w; ++x) padded[x] = row[x];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += padded[i];
        for (int x = 0; x < w; ++x) {
            row[x] = static_cast<unsigned char>(std::min<uint32_t>(255, (uint32_t(sum) * inverse) >> 16));
            // Slides the window one pixel to the right. It must read the padded copy, since row
            // already holds blurred values up to x.
            sum += padded[x + radius + 1] - padded[x - radius];
        }
    }
}

// Keeps one running sum per column. The source is copied first because the rows leaving the window
// have already been overwritten in data.
void BoxColumns(unsigned char* data, int w, int h, int stride, int radius) {
    std::vector<unsigned char> copy(data, data + size_t(h) * stride);
    std::vector<int> sum(static_cast<size_t>(w), 0);
    const uint32_t inverse = (1u << 16) / uint32_t(2 * radius + 1) + 1;
    auto row = [&](int y) { return copy.data() + size_t(y) * stride; };
    // Fills the window for row 0: the rows above the image count as zero, and the limit of h - 1
    // covers images shorter than the radius.
    for (int y = 0; y <= std::min(radius, h - 1); ++y)
        for (int x = 0; x < w; ++x) sum[size_t(x)] += row(y)[x];
    for (int y = 0; y < h; ++y) {
        unsigned char* out = data + size_t(y) * stride;
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<unsigned char>(std::min<uint32_t>(255, (uint32_t(sum[size_t(x)]) * inverse) >> 16));
        // Prepares the sums for row y + 1. With radius 2 at y = 3, row 6 enters and row 1 leaves,
        // moving the window from 1..5 to 2..6.
        int add = y + radius + 1, drop = y - radius;
        if (add < h)
            for (int x = 0; x < w; ++x) sum[size_t(x)] += row(add)[x];
        if (drop >= 0)
            for (int x = 0; x < w; ++x) sum[size_t(x)] -= row(drop)[x];
    }
}

void Box(unsigned char* data, int w, int h, int stride, int radius) {
    if (radius < 1) return;
    BoxRows(data, w, h, stride, radius);
    BoxColumns(data, w, h, stride, radius);
}

}  // namespace

// Measures a horizontal user length in device pixels. Taking the hypotenuse keeps the result right
// under rotation; if the axes are scaled differently, only the x scale counts.
float DeviceLength(cairo_t* cr, float userLength) {
    double dx = userLength, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return float(std::hypot(dx, dy));
}

// Takes over the caller's reference to the surface, which the destructor releases. A null surface
// gives a mask of size zero.
AlphaMask::AlphaMask(cairo_surface_t* surface, int x0, int y0)
    : surface_(surface),
      x0_(x0),
      y0_(y0),
      width_(surface ? cairo_image_surface_get_width(surface) : 0),
      height_(surface ? cairo_image_surface_get_height(surface) : 0) {}

// Clears the source's pointer so that the surface is destroyed only once.
AlphaMask::AlphaMask(AlphaMask&& o) noexcept
    : surface_(o.surface_), x0_(o.x0_), y0_(o.y0_), width_(o.width_), height_(o.height_) {
    o.surface_ = nullptr;
}

AlphaMask::~AlphaMask() {
    if (surface_) cairo_surface_destroy(surface_);
}

unsigned char* AlphaMask::data() const { return cairo_image_surface_get_data(surface_); }
int AlphaMask::stride() const { return cairo_image_surface_get_stride(surface_); }

// Calls path twice, first to measure and then to draw, so it must produce the same shape both
// times. The margin is in user units and leaves room for a later Blur or Grow, which cannot spread
// past the surface.
AlphaMask AlphaMask::Of(cairo_t* cr, const PathFn& path, float margin) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double ux0, uy0, ux1, uy1;
    cairo_fill_extents(cr, &ux0, &uy0, &ux1, &uy1);
    cairo_new_path(cr);
    double xs[4] = {ux0 - margin, ux1 + margin, ux0 - margin, ux1 + margin};
    double ys[4] = {uy0 - margin, uy0 - margin, uy1 + margin, uy1 + margin};
    double dx0 = 1e30, dy0 = 1e30, dx1 = -1e30, dy1 = -1e30;
    // Transforms all four corners, because under rotation any of them may be the outermost in
    // device space.
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        dx0 = std::min(dx0, xs[i]);
        dy0 = std::min(dy0, ys[i]);
        dx1 = std::max(dx1, xs[i]);
        dy1 = std::max(dy1, ys[i]);
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_restore(cr);
    int x0 = int(std::floor(dx0)), y0 = int(std::floor(dy0));
    int w = int(std::ceil(dx1)) - x0, h = int(std::ceil(dy1)) - y0;
    // Bounds are rounded outwards: 10.3 to 20.2 becomes x0 = 10 and w = 11. A box without area, or
    // over 8192 on a side, yields an empty mask.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return AlphaMask(nullptr, 0, 0);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(s);
    // Keeps the caller's scale and rotation but shifts device pixel x0, y0 to the mask's own 0, 0.
    matrix.x0 -= x0;
    matrix.y0 -= y0;
    cairo_set_matrix(m, &matrix);
    path(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(s);
    return AlphaMask(s, x0, y0);
}

// Painting into an A8 surface keeps just the picture's alpha. The picture still belongs to the
// caller, and the mask's origin is 0, 0.
AlphaMask AlphaMask::OfPicture(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(s);
    cairo_set_source_surface(m, picture, 0, 0);
    cairo_paint(m);
    cairo_destroy(m);
    cairo_surface_flush(s);
    return AlphaMask(s, 0, 0);
}

// Three box passes come close to a Gaussian blur. The radius is in mask pixels: 12 gives boxes of
// radius 6, which together spread 18 pixels. Even a radius of 0 blurs slightly, because r is at
// least 1.
void AlphaMask::Blur(float radius) {
    if (!surface_) return;
    int r = std::max(1, int(std::lround(radius / 2)));
    for (int pass = 0; pass < 3; ++pass) Box(data(), width_, height_, stride(), r);
    cairo_surface_mark_dirty(surface_);
}

void AlphaMask::Grow(float radius) {
    if (!surface_) return;
    int r = std::max(1, int(std::lround(radius)));
    Box(data(), width_, height_, stride(), r);
    // A box average is above a quarter wherever the shape lies within the radius.
    unsigned char* d = data();
    const int st = stride();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // An average of 64 or more becomes fully opaque, while 32 becomes 128, so the widened
            // shape keeps a soft edge.
            unsigned char& v = d[size_t(y) * st + x];
            v = static_cast<unsigned char>(std::min(255, int(v) * 4));
        }
    cairo_surface_mark_dirty(surface_);
}

// Keeps coverage where the neighbour at dx, dy is uncovered. With 0, -1 that is the pixel above,
// so the upper edge remains. Neighbours outside the mask count as uncovered.
AlphaMask AlphaMask::Rim(int dx, int dy) const {
    if (!surface_) return AlphaMask(nullptr, 0, 0);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
    unsigned char* out = cairo_image_surface_get_data(s);
    const int os = cairo_image_surface_get_stride(s);
    const unsigned char* in = data();
    const int st = stride();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            int nx = x + dx, ny = y + dy;
            int neighbour = (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) ? 0 : in[size_t(ny) * st + nx];
            // Scales by the neighbour's missing coverage: 200 beside 128 gives 200 * 127 / 255, or
            // 99.
            out[size_t(y) * os + x] = static_cast<unsigned char>(in[size_t(y) * st + x] * (255 - neighbour) / 255);
        }
    cairo_surface_mark_dirty(s);
    return AlphaMask(s, x0_, y0_);
}

AlphaMask AlphaMask::Copy() const {
    if (!surface_) return AlphaMask(nullptr, 0, 0);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
    // One block copy is enough because cairo derives the stride from format and width, which are
    // the same for both surfaces.
    std::copy(data(), data() + size_t(height_) * stride(), cairo_image_surface_get_data(s));
    cairo_surface_mark_dirty(s);
    return AlphaMask(s, x0_, y0_);
}

void AlphaMask::Paint(cairo_t* cr, engine::Color c, engine::Vector2 offset) const {
    if (!surface_) return;
    cairo_save(cr);
    // The mask is already in device pixels, so the caller's transform must not apply again. The
    // offset is therefore in device pixels too, and the restore brings back the caller's matrix
    // and colour.
    cairo_identity_matrix(cr);
    SetColor(cr, c);
    cairo_mask_surface(cr, surface_, x0_ + offset.x, y0_ + offset.y);
    cairo_restore(cr);
}

}  // namespace content::art
