/*
 * Tests shakes at two levels. The scale tests run whole tweens in a world and look at the
 * transform frame by frame: it must stay within the strength, come back to rest at the end of each
 * pass and repeat for the same seed. The path test builds `ShakePath` directly and measures its
 * excursions, where the effects of vibrato, randomness and fade-out can be seen without frames or
 * easing in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/Tween.h"

using engine::LoopType;
using engine::Random;
using engine::ShakeMode;
using engine::ShakePath;
using engine::Tween;
using engine::Vector3;
using engine::World;

namespace {
// One row of shake settings. The defaults at the end let a row without loops leave them out.
struct Shake {
    const char* what;
    float duration;
    Vector3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    ShakeMode mode;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
};

// The game's own shakes, and the corners of the settings.
const Shake kShakes[] = {
    {"loading screen, looped", 1, {0.03f, 0.03f, 0.03f}, 5, 10, false, ShakeMode::Normal, 3},
    {"case", 1, {0.02f, 0.02f, 0.02f}, 5, 5, false, ShakeMode::Normal},
    {"heart", 0.5f, {0.2f, 0.2f, 0.2f}, 10, 20, false, ShakeMode::Normal},
    {"done button, yoyo", 0.5f, {0.05f, 0.05f, 0.05f}, 5, 5, true, ShakeMode::Normal, 4, LoopType::Yoyo},
    {"tap", 0.5f, {0.1f, 0.1f, 0.1f}, 10, 20, false, ShakeMode::Full},
    {"uneven axes", 0.7f, {0.5f, 0.1f, 0.3f}, 7, 180, true, ShakeMode::Full},
    {"one excursion", 0.3f, {1, 1, 1}, 1, 0, true, ShakeMode::Normal},
    {"vibrato zero", 0.3f, {1, 1, 1}, 0, 90, true, ShakeMode::Normal},
};
}  // namespace

TEST(ShakeScale, EndsExactlyWhereItStartedAndStaysWithinItsStrength) {
    for (const Shake& c : kShakes) {
        SCOPED_TRACE(c.what);
        World world;
        auto& t = world.Create("Shaken").transform();
        // Not a scale of one, so a shake that returned to one instead of to its starting scale
        // would be noticed.
        const Vector3 rest{0.8f, 0.8f, 1};
        t.SetLocalScale(rest);
        bool completed = false;
        Tween::ShakeScale(t, c.duration, c.strength, c.vibrato, c.randomness, c.fadeOut, c.mode)
            .SetLoops(c.loops, c.loopType)
            .OnComplete([&] { completed = true; });
        float furthest = 0;
        // The time limit only ends the loop when a shake never completes; the longest row takes 3
        // s. The assertion after the loop then reports it.
        while (!completed && world.time().time < 10) {
            world.Step(1);
            Vector3 d = t.localScale() - rest;
            EXPECT_LE(std::abs(d.x), c.strength.x + 1e-5f);
            EXPECT_LE(std::abs(d.y), c.strength.y + 1e-5f);
            EXPECT_LE(std::abs(d.z), c.strength.z + 1e-5f);
            if (c.mode == ShakeMode::Normal) {
                // Exact, since z must not be written with even a tiny offset.
                EXPECT_EQ(d.z, 0) << "normal mode leaves z alone";
            }
            furthest = std::max(furthest, d.Magnitude());
        }
        ASSERT_TRUE(completed);
        // Loops add up: the yoyo row runs 4 passes of 0.5 s and must complete at 2 s.
        EXPECT_NEAR(world.time().time, c.duration * c.loops, 1e-3);
        // Compared exactly, as a small leftover would add up when the same object is shaken again
        // and again.
        EXPECT_EQ(t.localScale(), rest);
        // Guards against a shake that passes the limits above by hardly moving. A strength of 1 on
        // each axis has length 1.73, so the scale must get more than 0.52 away from rest.
        EXPECT_GT(furthest, 0.3f * c.strength.Magnitude()) << "it did shake";
    }
}

TEST(ShakeScale, EndlessShakeIsAtRestAtEveryPassBoundaryAndWhenKilled) {
    World world;
    auto& t = world.Create("Loading").transform();
    Tween shake = Tween::ShakeScale(t, 1, 0.03f, 5, 10, false).SetLoops(-1, LoopType::Restart);
    for (int pass = 1; pass <= 5; ++pass) {
        // A pass of 1 s takes 60 frames. One frame before the boundary the object must still be
        // off its rest scale, and on the boundary back at it.
        world.Step(59);
        EXPECT_NE(t.localScale(), Vector3::one());
        world.Step(1);
        EXPECT_NEAR(t.localScale().x, 1, 1e-5f) << "pass " << pass;
    }
    world.Step(20);
    // Killed 20 frames into the sixth pass, so the object is in mid-shake and completing has to
    // bring it back to rest.
    shake.Kill(true);
    EXPECT_EQ(t.localScale(), Vector3::one());
}

TEST(ShakePath, ExcursionsFollowVibratoRandomnessAndFadeOut) {
    Random random(7);
    const float s = 0.1f;
    ShakePath faded(random, {s, s, s}, 4, 0, true, ShakeMode::Normal);
    const auto& p = faded.points();
    ASSERT_EQ(p.size(), 6u) << "rest, 4 excursions, rest";
    EXPECT_EQ(p.front(), Vector3{});
    EXPECT_EQ(p.back(), Vector3{});
    for (int k = 1; k <= 4; ++k) {
        // With strength 0.1 and 4 excursions the lengths are 0.1, 0.075, 0.05 and 0.025.
        EXPECT_NEAR(p[k].Magnitude(), s * (5 - k) / 4.0f, 1e-6f) << "even fade, excursion " << k;
        if (k > 1) {  // randomness 0: straight back and forth
            float cosine = (p[k].x * p[k - 1].x + p[k].y * p[k - 1].y) / (p[k].Magnitude() * p[k - 1].Magnitude());
            EXPECT_NEAR(cosine, -1, 1e-4f);
        }
    }
    ShakePath steady(random, {s, s, s}, 4, 45, false, ShakeMode::Normal);
    for (int k = 1; k <= 4; ++k) {
        const Vector3& e = steady.points()[k];
        EXPECT_NEAR(e.Magnitude(), s, 1e-6f);
        if (k > 1) {
            const Vector3& b = steady.points()[k - 1];
            // The angle between an excursion and the reverse of the one before it. Both have
            // length s, so dividing by s * s gives the cosine. The clamp is needed because
            // rounding can push it just past 1, where `acos` returns NaN.
            float turn = std::acos(std::clamp(-(e.x * b.x + e.y * b.y) / (s * s), -1.0f, 1.0f)) * engine::kRad2Deg;
            EXPECT_LE(turn, 45.01f) << "turned at most `randomness` from the opposite";
        }
    }
}

// The seed is given to the world, so the shake must take its random numbers from there for a run
// to be repeatable.
TEST(ShakeScale, SameSeedSameShake) {
    auto run = [](uint64_t seed) {
        World world(seed);
        auto& t = world.Create("Heart").transform();
        Tween::ShakeScale(t, 0.5f, 0.2f, 10, 20, false);
        std::vector<float> xs;
        // 30 frames cover the full 0.5 s. The last sample is at rest for either seed, so the
        // difference has to show in the frames before it.
        for (int i = 0; i < 30; ++i) {
            world.Step(1);
            xs.push_back(t.localScale().x);
        }
        return xs;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}
