// Conversions between straight RGBA bytes and the premultiplied a8r8g8b8 words
// that pixman and cairo draw with. Internal to the compositor and its helpers.
#pragma once
#include <cstddef>
#include <cstdint>

#include <pixman.h>

#include "platform/core/Math.h"

namespace engine::pixel {

// x * a / 255, rounded, exact for bytes.
inline uint32_t MulDiv255(uint32_t x, uint32_t a) {
    uint32_t t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t(a) << 24) | (MulDiv255(r, a) << 16) | (MulDiv255(g, a) << 8) | MulDiv255(b, a);
}

// Ways to premultiply a row of straight pixels. All of them write exactly the
// words Premultiply gives; the vector ones only run where the processor has
// them.
enum class RowPath { Scalar, Sse2, Avx2 };
bool RowPathAvailable(RowPath path);
RowPath FastestRowPath();  // asked of the processor once

// One row: `count` straight RGBA pixels (r, g, b, a bytes) at `rgba` become
// a8r8g8b8 words at `out`. With `copy` set, the straight bytes are copied
// there in the same sweep, so the source is read once for both; it must not
// overlap the source. With `changesOnly`, `copy` must hold the bytes that
// `out` was made from: pixels equal to those are left alone, so memory that
// has not changed is neither read from `out` nor written.
struct RowJob {
    const uint8_t* rgba = nullptr;
    uint32_t* out = nullptr;
    size_t count = 0;
    uint8_t* copy = nullptr;
    bool changesOnly = false;
};
// An unavailable path falls back to the scalar one.
void PremultiplyRow(RowPath path, const RowJob& row);
// The same on the fastest path.
void PremultiplyRow(const RowJob& row);

inline Color32 Unpremultiply(uint32_t word) {
    uint32_t a = word >> 24;
    if (a == 0) return {0, 0, 0, 0};
    auto un = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    return {un((word >> 16) & 0xFF), un((word >> 8) & 0xFF), un(word & 0xFF), static_cast<uint8_t>(a)};
}

// Channels limited to 0..1 (colours above 1 show as 1).
inline Color Clamped(Color c) {
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

// pixman's 16-bit premultiplied colour.
inline pixman_color_t ToPixman(Color straight) {
    Color c = Clamped(straight);
    auto ch = [](float v) { return static_cast<uint16_t>(std::lround(v * 65535.0f)); };
    return {ch(c.r * c.a), ch(c.g * c.a), ch(c.b * c.a), ch(c.a)};
}

}  // namespace engine::pixel
