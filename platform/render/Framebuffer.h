// The composed frame: premultiplied a8r8g8b8 pixels, top row first, as a
// window's texture wants them. Read back as straight RGBA or saved as PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

union pixman_image;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Texture;

// A box of frame pixels, rows counted from the top (the presenting order).
struct FrameArea {
    int x = 0, yFromTop = 0, width = 0, height = 0;
    bool operator==(const FrameArea&) const = default;
};

class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Resizes (contents become undefined) when the size differs.
    void Resize(int width, int height);
    void Clear(Color color);
    // A box of pixels, rows counted from the top.
    void Clear(Color color, int x, int yFromTop, int width, int height);

    // Screen pixel, origin bottom-left, straight colour; outside reads clear.
    Color32 ReadPixel(int x, int y) const;
    // Straight RGBA bytes, top row first (image file order).
    std::vector<uint8_t> ReadRGBA() const;
    // Copies a screen rectangle (origin bottom-left) into a texture's bytes at
    // (destX, destY); the parts outside either are skipped. The texture is not
    // applied.
    void ReadPixels(Rect screenRect, Texture& dest, int destX, int destY) const;
    // PNG through cairo; false (and a logged error) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // The same PNG in memory; false with the reason in `error`.
    bool EncodePng(std::string& png, std::string& error) const;

    // Raw pixels for presenting: premultiplied ARGB8888 words, top row first.
    const uint32_t* data() const { return pixels_.data(); }
    int strideBytes() const { return width_ * 4; }

    pixman_image* image() const { return image_; }
    cairo_surface_t* cairoSurface();  // made on first use, shares the pixels

private:
    void Release();
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    pixman_image* image_ = nullptr;
    cairo_surface_t* cairo_ = nullptr;
};

}  // namespace engine
