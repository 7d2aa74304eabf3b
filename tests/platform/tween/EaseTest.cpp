/*
 * Checks the easing curves in two ways. A table pins chosen points of many curves to known values,
 * which catches a wrong formula. A sweep then runs over every curve in `kAll` and checks the exact
 * ends, the clamping outside 0 to 1 and that no piece of a curve jumps, which catches badly joined
 * pieces between the pinned points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {
// Kept by hand: a curve added to the enum is swept only once it is listed here too.
const Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InBack,     Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce, Ease::Flash,     Ease::InFlash,    Ease::OutFlash,     Ease::InOutFlash,
};
}  // namespace

TEST(Ease, SamplePoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values can be worked out by hand. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
    // InBounce at 0.5 mirrors OutBounce: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},  // the first landing
        {Ease::InBounce, 0.5f, 0.234375f},
        // Flash: 0 -> 1 in the first third, back to 0.5, up to 1 again.
        {Ease::Flash, 1 / 6.0f, 0.5f},
        {Ease::Flash, 1 / 3.0f, 1.0f},
        {Ease::Flash, 0.5f, 0.75f},
        {Ease::Flash, 2 / 3.0f, 0.5f},
        {Ease::InOutFlash, 1 / 12.0f, 0.125f},
        {Ease::InOutFlash, 1 / 3.0f, 1.0f},
        {Ease::InOutFlash, 2 / 3.0f, 0.5f},
        {Ease::InFlash, 1 / 6.0f, 0.25f},
        {Ease::OutFlash, 1 / 6.0f, 0.75f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Compared exactly at both ends, because a rounding error here would leave a finished
        // tween beside its target.
        EXPECT_EQ(EaseValue(e, 0), 0.0f);
        EXPECT_EQ(EaseValue(e, 1), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << "clamped below";
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << "clamped above";
        float previous = 0, biggestStep = 0;
        for (int i = 1; i <= 1000; ++i) {
            float v = EaseValue(e, i / 1000.0f);
            biggestStep = std::max(biggestStep, std::abs(v - previous));
            previous = v;
        }
        // With steps of 0.001 in t the limit allows a slope of up to 20, enough for the steep
        // elastic and bounce parts, while a gap of 0.05 between two pieces would fail.
        EXPECT_LT(biggestStep, 0.02f) << "a piece of the curve does not join the next";
    }
}
