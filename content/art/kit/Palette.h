// Colours for the drawn art: hex colours, mixing, lighter and darker
// shades. Colours are straight (not premultiplied) floats 0..1.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

namespace content::art {

constexpr engine::Color Hex(uint32_t rgb, float alpha = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

inline engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Towards white / black by t, keeping alpha.
inline engine::Color Lighter(engine::Color c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }
inline engine::Color Darker(engine::Color c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }
inline engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

// A colour round the colour wheel (h 0..1, wrapping), saturation s, value v.
inline engine::Color HueColor(float h, float s, float v) {
    h -= std::floor(h);
    auto channel = [h](float centre) { return std::clamp(2 - std::abs(h * 6 - centre), 0.0f, 1.0f); };
    const float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
    return {v * (1 - s + s * r), v * (1 - s + s * channel(2)), v * (1 - s + s * channel(4)), 1};
}

// The game's interface colours, shared so screens feel like one game.
namespace ui {
constexpr engine::Color kInk = Hex(0x5B3A6E);  // text and outlines: a deep plum
constexpr engine::Color kPink = Hex(0xFF7AA8);
constexpr engine::Color kPinkDeep = Hex(0xE94D86);
constexpr engine::Color kLilac = Hex(0xB58CFF);
constexpr engine::Color kSky = Hex(0x6EC8FF);
constexpr engine::Color kMint = Hex(0x5EDDB0);
constexpr engine::Color kGreen = Hex(0x4CCB6A);
constexpr engine::Color kOrange = Hex(0xFFA63D);
constexpr engine::Color kYellow = Hex(0xFFD54A);
constexpr engine::Color kRed = Hex(0xFF5A5F);
constexpr engine::Color kGold = Hex(0xFFC533);
constexpr engine::Color kCream = Hex(0xFFF7EE);
constexpr engine::Color kPanel = Hex(0xFFFDFB);
constexpr engine::Color kGrey = Hex(0xA9A2B5);
}  // namespace ui

}  // namespace content::art
