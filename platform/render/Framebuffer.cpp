/*
 * Owns one block of premultiplied 32-bit pixels and lends it to both pixman and cairo, so drawing
 * through either lands in the same memory without a copy. Both wrappers hold raw pointers into
 * that block, so a change of size drops them before the pixels are reallocated. Reads turn the
 * words back into straight colour, and those that take screen coordinates also flip them from
 * bottom-up to the stored top-down rows.
 */
#include "platform/render/Framebuffer.h"

#include <cairo.h>
#include <pixman.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/Texture.h"

namespace engine {

Framebuffer::Framebuffer(int width, int height) { Resize(width, height); }

Framebuffer::~Framebuffer() { Release(); }

// Drops only the wrappers; the pixels stay with the vector. The nulls let a later call pass
// harmlessly and make cairoSurface() build a new surface.
void Framebuffer::Release() {
    if (cairo_) cairo_surface_destroy(cairo_);
    if (image_) pixman_image_unref(image_);
    cairo_ = nullptr;
    image_ = nullptr;
}

void Framebuffer::Resize(int width, int height) {
    // Zero or negative sizes become 1, so the pixel block is never empty.
    width = std::max(1, width);
    height = std::max(1, height);
    if (image_ && width == width_ && height == height_) return;
    // Has to precede the assign, which may move the memory both wrappers point into. Pointers
    // obtained earlier from image(), cairoSurface() or data() must be fetched again after this.
    Release();
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * height, 0);
    image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels_.data(), width * 4);
}

void Framebuffer::Clear(Color color) {
    Color c = pixel::Clamped(color);
    std::fill(pixels_.begin(), pixels_.end(), pixel::Premultiply(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)));
}

void Framebuffer::Clear(Color color, int x, int y, int w, int h) {
    Color c = pixel::Clamped(color);
    uint32_t word = pixel::Premultiply(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    // Both edges are clamped, not the width: in a frame 100 wide, x = -10 with w = 30 fills
    // columns 0 to 19.
    int x0 = std::clamp(x, 0, width_), x1 = std::clamp(x + w, 0, width_);
    int y0 = std::clamp(y, 0, height_), y1 = std::clamp(y + h, 0, height_);
    for (int row = y0; row < y1; ++row) {
        uint32_t* p = &pixels_[size_t(row) * width_];
        std::fill(p + x0, p + x1, word);
    }
}

Color32 Framebuffer::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // With a height of 100, screen y = 0 reads stored row 99 and y = 99 reads row 0.
    return pixel::Unpremultiply(pixels_[size_t(height_ - 1 - y) * width_ + x]);
}

std::vector<uint8_t> Framebuffer::ReadRGBA() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        Color32 c = pixel::Unpremultiply(pixels_[i]);
        out[i * 4] = c.r;
        out[i * 4 + 1] = c.g;
        out[i * 4 + 2] = c.b;
        out[i * 4 + 3] = c.a;
    }
    return out;
}

void Framebuffer::ReadPixels(Rect r, Texture& dest, int destX, int destY) const {
    int sx0 = Mathf::RoundToInt(r.x), sy0 = Mathf::RoundToInt(r.y);
    int w = Mathf::RoundToInt(r.width), h = Mathf::RoundToInt(r.height);
    auto& bytes = dest.pixels();
    for (int j = 0; j < h; ++j) {
        // Row destY of the texture receives the lowest screen row, and later rows go upward from
        // there.
        int sy = sy0 + j, dy = destY + j;
        if (sy < 0 || sy >= height_ || dy < 0 || dy >= dest.height()) continue;
        for (int i = 0; i < w; ++i) {
            int sx = sx0 + i, dx = destX + i;
            if (sx < 0 || sx >= width_ || dx < 0 || dx >= dest.width()) continue;
            Color32 c = ReadPixel(sx, sy);
            uint8_t* p = &bytes[(size_t(dy) * dest.width() + dx) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

cairo_surface_t* Framebuffer::cairoSurface() {
    if (!cairo_)
        cairo_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                     CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    cairo_surface_mark_dirty(cairo_);  // pixman may have drawn since
    return cairo_;
}

bool Framebuffer::EncodePng(std::string& png, std::string& error) const {
    // A const method cannot fill the cached surface, so it wraps the pixels in a temporary one;
    // the PNG writer only reads them.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data())), CAIRO_FORMAT_ARGB32, width_, height_,
        width_ * 4);
    png.clear();
    // Cairo delivers the PNG in pieces. The lambda captures nothing, so it converts to a C
    // callback and gets the string through the closure pointer.
    auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(s, append, &png);
    cairo_surface_destroy(s);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = cairo_status_to_string(status);
    return false;
}

bool Framebuffer::SavePng(const std::string& path) const {
    // Encoded in memory first, then put in place whole: a crash never
    // leaves half a picture under the final name.
    std::string png, error;
    // When encoding fails, the replace is skipped and an existing file stays untouched.
    if (!EncodePng(png, error) || !AtomicFile::Replace(path, png, error)) {
        Log::Error("Could not write screenshot '" + path + "': " + error);
        return false;
    }
    return true;
}

}  // namespace engine
