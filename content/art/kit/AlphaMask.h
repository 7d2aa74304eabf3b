// A path's coverage as an 8-bit picture in the target's device pixels, for
// effects that are cheaper on pixels than on paths: blurred shadows, grown
// borders and the rims of engraved shapes.
#pragma once
#include "content/art/kit/CairoKit.h"

typedef struct _cairo_surface cairo_surface_t;

namespace content::art {

class AlphaMask {
public:
    // The fill of path under cr's transform, over its extents grown by margin
    // (user units).
    static AlphaMask Of(cairo_t* cr, const PathFn& path, float margin);
    // The alpha of an ARGB picture, placed at the target's device origin.
    static AlphaMask OfPicture(cairo_surface_t* picture);
    AlphaMask(AlphaMask&& other) noexcept;
    AlphaMask& operator=(AlphaMask&&) = delete;
    AlphaMask(const AlphaMask&) = delete;
    ~AlphaMask();

    bool empty() const { return surface_ == nullptr; }
    // Three box passes, close to a gaussian of the given radius in device pixels.
    void Blur(float radius);
    // Dilates by about radius device pixels, keeping a soft edge.
    void Grow(float radius);
    // The part of this mask whose neighbour (dx, dy) device pixels away is
    // outside it: the rim facing that way.
    AlphaMask Rim(int dx, int dy) const;
    AlphaMask Copy() const;
    // Paints colour through the mask, moved by offset device pixels.
    void Paint(cairo_t* cr, engine::Color colour, engine::Vector2 offset = {}) const;

private:
    AlphaMask(cairo_surface_t* surface, int x0, int y0);
    unsigned char* data() const;
    int stride() const;

    cairo_surface_t* surface_;
    int x0_, y0_, width_, height_;
};

// Converts a distance in user units to device pixels under cr's transform.
float DeviceLength(cairo_t* cr, float userLength);

}  // namespace content::art
