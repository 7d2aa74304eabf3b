// Lays out and draws text with cairo in the DejaVu Sans face (regular or bold)
// that fontconfig finds. The result is a white picture whose alpha is the
// glyph coverage, so one raster serves any text colour as a tint.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

struct _cairo_font_face;  // cairo_font_face_t

namespace engine {

class Texture;

struct TextLayoutStyle {
    float fontSize = 14;  // pixels
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // break lines at the box width
    bool clipToBox = true;  // false: the raster grows to hold text that overflows
    float lineSpacing = 1;  // multiple of the font's line height
    bool operator==(const TextLayoutStyle&) const = default;
};

struct TextBitmap {
    int width = 0, height = 0;  // pixels
    // Top-left corner of the raster relative to the box's top-left, y down.
    Vector2 offset;
    std::vector<uint8_t> rgba;  // straight RGBA, top row first
};

// The face text is laid out in (regular or bold), matched by fontconfig once
// and kept for the run; for other text drawn with cairo, such as the art.
// cairo's toy faces are no substitute: cairo 1.16 loses a fontconfig pattern
// for every toy face it makes.
_cairo_font_face* TextFontFace(bool bold);

// Text inside a box of boxWidth x boxHeight pixels. Lines end at '\n' and,
// with wrap, at the last space that fits (a word wider than the box is broken
// between characters).
TextBitmap RasterizeText(const std::string& utf8, const TextLayoutStyle& style, float boxWidth, float boxHeight);

// The raster as a texture (row 0 at the bottom), reusing `into` when the size
// matches. Returns the texture that now holds it, applied.
AssetRef<Texture> UploadText(const TextBitmap& bitmap, AssetRef<Texture> into);

// The family fontconfig resolved for the UI font (for logs and tests).
std::string UIFontFamily(bool bold);

}  // namespace engine
