/*
 * Maps linear progress to an eased value, without any state. EaseValue settles both ends first and
 * then picks a formula, so the curves only deal with t strictly between 0 and 1. Back and Elastic
 * curves may leave the 0 to 1 range on the way. Bounce and Flash variants are built by mirroring,
 * halving or chaining the helper curves.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;    // overshoot of the Back curves (about 10%)
constexpr float kFlashDecay = 0.5f;  // how far back the swing of a Flash goes
constexpr int kFlashSwings = 1;

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return t * (2 - t); }
// The second half is the first one turned around: t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2; }

// Four parabolas of equal steepness, each shifted to its own low point (0, 0.75, 0.9375,
// 0.984375). Neighbours meet at 1, so changing one constant alone makes the curve jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Level the Flash curve reaches at the end of part i - 1 (level 0 is the start).
float FlashLevel(int i) {
    if (i == 0) return 0;
    // Odd levels are peaks at 1, even ones the dips between them: level 2 is 1 - 0.5 = 0.5.
    if (i % 2 == 1) return 1;
    return 1 - std::pow(kFlashDecay, static_cast<float>(i / 2));
}

// With one swing there are three equal parts: 0 to 1, back to 0.5, and up to 1. For t = 0.5, x is
// 1.5, so part 1 is half done and Identity gives 0.75.
float FlashCurve(float t, float (*shape)(float)) {
    constexpr int parts = 1 + 2 * kFlashSwings;
    float x = t * parts;
    // Keeps i on the last part should x reach the part count.
    int i = std::min(static_cast<int>(x), parts - 1);
    float from = FlashLevel(i), to = FlashLevel(i + 1);
    return from + (to - from) * shape(x - static_cast<float>(i));
}

float Identity(float t) { return t; }

}  // namespace

float EaseValue(Ease ease, float t) {
    // Exact ends matter because some formulas miss them: InElastic would give about -0.0005 at 0.
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    // InOutBack fits each overshoot into half the time and height, hence the larger c2.
    constexpr float c3 = kBack + 1, c2 = kBack * 1.525f;
    constexpr float elastic = 2 * kPi / 3, elasticInOut = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3.0f) / 2;
        // Dips below zero first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return c3 * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (2 * t - 2) + c2) + 2) / 2;
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * elastic);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * elastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * elasticInOut)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * elasticInOut)) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash: return FlashCurve(t, Identity);
        case Ease::InFlash: return FlashCurve(t, InQuad);
        case Ease::OutFlash: return FlashCurve(t, OutQuad);
        case Ease::InOutFlash: return FlashCurve(t, InOutQuad);
    }
    // Values outside the enum fall back to linear.
    return t;
}

}  // namespace engine
