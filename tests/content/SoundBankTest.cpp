/*
 * Measures the synthesised sounds as numbers, since no one listens to them in a test. One bank is
 * built on first use and shared by the tests; each clip is taken apart channel by channel and
 * judged by its peak, its root mean square level and the steps between neighbouring samples.
 * One-shots must start and end near zero, loops must join up with themselves, and a second build
 * must give the same samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "content/sound/SoundBank.h"

using engine::AudioClip;
using Clip = content::SoundBank::Clip;

namespace {

const content::SoundBank& Bank() {
    static const content::SoundBank bank = content::BuildSoundBank();
    return bank;
}

std::vector<float> Channel(const AudioClip& clip, int channel) {
    std::vector<float> out(clip.samples());
    for (size_t i = 0; i < out.size(); ++i) out[i] = clip.Sample(i, channel);
    return out;
}

// The caller keeps from + count within x and count above zero. Squares are summed as doubles, so
// long clips lose little to rounding.
double Rms(const std::vector<float>& x, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / count);
}

// How large a step from one sample to the next gets, at the given quantile.
float StepQuantile(const std::vector<float>& x, double q) {
    std::vector<float> steps;
    for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
    // With 1001 samples there are 1000 steps, and q = 0.999 gives k = 998, the second largest.
    // nth_element puts just that place in order, which is cheaper than a full sort. x needs at
    // least two samples.
    size_t k = static_cast<size_t>(q * (steps.size() - 1));
    std::nth_element(steps.begin(), steps.begin() + k, steps.end());
    return steps[k];
}

}  // namespace

TEST(SoundBank, EveryClipIsNamedAudibleAndWithinFullScale) {
    std::vector<Clip> all = Bank().oneShots();
    for (const Clip& loop : Bank().loops()) all.push_back(loop);
    ASSERT_EQ(all.size(), 14u);
    std::set<std::string> names;
    for (const Clip& clip : all) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name);
        EXPECT_TRUE(names.insert(clip->name).second) << "named twice";
        ASSERT_GT(clip->samples(), 0u);
        for (int c = 0; c < clip->channels(); ++c) {
            std::vector<float> x = Channel(*clip, c);
            float peak = 0;
            for (float v : x) {
                ASSERT_TRUE(std::isfinite(v));
                peak = std::max(peak, std::fabs(v));
            }
            EXPECT_LE(peak, 1.0f);
            EXPECT_GT(peak, 0.2f);
            // The peak alone would let a silent clip with one spike through; the level over the
            // whole clip does not.
            EXPECT_GT(Rms(x, 0, x.size()), 0.03);
        }
    }
}

TEST(SoundBank, OneShotsBeginAndEndInSilence) {
    for (const Clip& clip : Bank().oneShots()) {
        SCOPED_TRACE(clip->name);
        EXPECT_LT(clip->length(), 3.0f);
        for (int c = 0; c < clip->channels(); ++c) {
            EXPECT_LT(std::fabs(clip->Sample(0, c)), 0.01f);
            EXPECT_LT(std::fabs(clip->Sample(clip->samples() - 1, c)), 1e-4f);
        }
    }
}

TEST(SoundBank, LoopsWrapWithoutAClickOrAJumpInLevel) {
    for (const Clip& clip : Bank().loops()) {
        SCOPED_TRACE(clip->name);
        EXPECT_GE(clip->length(), 0.5f);
        for (int c = 0; c < clip->channels(); ++c) {
            std::vector<float> x = Channel(*clip, c);
            // The step across the loop point is one the clip takes anyway.
            float wrap = std::fabs(x.front() - x.back());
            // Compared with a high quantile, not the largest step, so that a single click inside
            // the clip cannot excuse one at the join.
            EXPECT_LE(wrap, StepQuantile(x, 0.999));
            // The same level either side of it.
            size_t window = AudioClip::kFrequency / 10;
            // Each window is a tenth of a second, first against last. The limits allow about 3 dB
            // either way.
            double ratio = Rms(x, 0, window) / Rms(x, x.size() - window, window);
            EXPECT_GT(ratio, 0.7);
            EXPECT_LT(ratio, 1.4);
        }
    }
    float music = Bank().backgroundMusic->length();
    EXPECT_GE(music, 8.0f);
    EXPECT_LE(music, 16.0f);
}

TEST(SoundBank, EveryBuildMakesTheSameClips) {
    content::SoundBank again = content::BuildSoundBank();
    std::vector<Clip> first = Bank().oneShots(), second = again.oneShots();
    // Adds one loop to the one-shots, so that both kinds are compared.
    first.push_back(Bank().waterSpraySound);
    second.push_back(again.waterSpraySound);
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i]->name);
        // Fatal, because std::equal reads as many values from the second clip as the first one
        // has.
        ASSERT_EQ(first[i]->samples(), second[i]->samples());
        EXPECT_TRUE(std::equal(first[i]->floatData(),
                               first[i]->floatData() + first[i]->samples() * first[i]->channels(),
                               second[i]->floatData()));
    }
}
