/*
 * Turns the shared advert values into text and back, and banner sizes into pixels. Parsing
 * compares against ToString, so the two directions cannot drift apart.
 */
#include "platform/sdk/ads/AdTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

const char* ToString(AdAnswer a) {
    switch (a) {
        case AdAnswer::Fill: return "fill";
        case AdAnswer::NoFill: return "nofill";
        case AdAnswer::Fail: return "fail";
        case AdAnswer::Unreachable: return "unreachable";
    }
    return "fill";
}

std::optional<AdAnswer> ParseAdAnswer(const std::string& text) {
    // The match is exact, including case: "nofill" is accepted, "NoFill" gives nullopt. A new
    // answer has to be added to this list too.
    for (AdAnswer a : {AdAnswer::Fill, AdAnswer::NoFill, AdAnswer::Fail, AdAnswer::Unreachable})
        if (text == ToString(a)) return a;
    return std::nullopt;
}

const char* ToString(AdFormat f) {
    switch (f) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "appopen";
    }
    return "banner";
}

std::optional<AdFormat> ParseAdFormat(const std::string& text) {
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        if (text == ToString(f)) return f;
    return std::nullopt;
}

const char* ToString(AdPosition p) {
    switch (p) {
        case AdPosition::Top: return "Top";
        case AdPosition::Bottom: return "Bottom";
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomRight: return "BottomRight";
        case AdPosition::Center: return "Center";
    }
    return "Top";
}

AdSize AdSize::AnchoredAdaptive(int widthDp) {
    // Rounded before it is clamped: 411 gives 64, 320 gives 50, and 600 gives 94, which is cut to
    // 90.
    int h = std::clamp(static_cast<int>(std::lround(widthDp / 6.4)), 50, 90);
    return {widthDp, h, true};
}

std::string AdSize::text() const {
    std::string w = width == FullWidth ? "FULL_WIDTH" : std::to_string(width);
    return (adaptive ? "Adaptive " : "") + w + "x" + std::to_string(height);
}

int AdSize::PixelWidth(int screenWidth, float dpi) const {
    // FullWidth is the marker -1, not a length, so it has to be caught before the scaling.
    if (width == FullWidth) return screenWidth;
    // 320 at 480 dpi gives 960 pixels; a narrower screen caps it at its own width.
    return std::min(screenWidth, static_cast<int>(std::lround(width * dpi / 160.0f)));
}

// Height has no cap: 50 at 480 dpi gives 150 pixels.
int AdSize::PixelHeight(float dpi) const { return static_cast<int>(std::lround(height * dpi / 160.0f)); }

}  // namespace engine
