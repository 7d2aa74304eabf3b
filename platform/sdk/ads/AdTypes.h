// Values shared by the two ad networks' interfaces and their simulators.
#pragma once
#include <optional>
#include <string>

namespace engine {

// How a simulated network answers: adverts fill; loads fail with no fill;
// loads fill but showing fails; the network cannot be reached at all.
enum class AdAnswer { Fill, NoFill, Fail, Unreachable };
const char* ToString(AdAnswer a);
std::optional<AdAnswer> ParseAdAnswer(const std::string& text);

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
constexpr int kAdFormats = 4;
const char* ToString(AdFormat f);
std::optional<AdFormat> ParseAdFormat(const std::string& text);

// The banner anchor; the numbers are the ones the game stores.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
const char* ToString(AdPosition p);

// A banner size in density-independent pixels (1/160 inch).
struct AdSize {
    static constexpr int FullWidth = -1;
    int width = 0, height = 0;
    bool adaptive = false;

    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize SmartBanner() { return {FullWidth, 50}; }
    // The anchored adaptive banner for a width: about a sixth of it tall,
    // between 50 and 90.
    static AdSize AnchoredAdaptive(int widthDp);

    bool operator==(const AdSize& o) const { return width == o.width && height == o.height && adaptive == o.adaptive; }
    // "320x50", "FULL_WIDTHx50", "Adaptive 411x64".
    std::string text() const;
    // Pixels on a screen of this width and density.
    int PixelWidth(int screenWidth, float dpi) const;
    int PixelHeight(float dpi) const;
};

struct AdError {
    int code = 0;
    std::string message;
    std::string text() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

struct AdReward {
    std::string type;
    double amount = 0;
};

}  // namespace engine
