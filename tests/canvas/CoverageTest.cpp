#include "canvas/Coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A picture of n pixels whose first `painted` alphas are non-zero; colour
// bytes are 0 so a count that looked at them would be off.
std::vector<uint8_t> Picture(size_t n, size_t painted, uint8_t alpha = 1) {
    std::vector<uint8_t> p(n * 4, 0);
    for (size_t i = 0; i < painted; ++i) p[i * 4 + 3] = alpha;
    return p;
}

TEST(Coverage, ValueTable) {
    struct Case {
        size_t pixels, painted;
        float expected;
    };
    const Case cases[] = {
        {10000, 0, 100.0f},
        {10000, 5000, 0.0f},
        {10000, 10000, -100.0f},
        {10000, 9000, -80.0f},
        {10000, 2500, 50.0f},
        {3, 1, 100.0f / 3.0f},
        {1000 + 7, 500, CoverageValue(7, 1007 * 4)},  // tail shorter than a block
    };
    for (const Case& c : cases) {
        auto pic = Picture(c.pixels, c.painted);
        EXPECT_FLOAT_EQ(CoverageValue(AlphaBalance(pic.data(), pic.size()), pic.size()), c.expected)
            << c.painted << " of " << c.pixels;
    }
}

TEST(Coverage, AnyNonZeroAlphaCountsAndOnlyAlphaIsRead) {
    for (uint8_t alpha : {1, 128, 255}) {
        auto pic = Picture(4096, 1000, alpha);
        for (size_t i = 0; i < pic.size(); ++i)
            if (i % 4 != 3) pic[i] = 0xFF;
        EXPECT_EQ(AlphaBalance(pic.data(), pic.size()), 3096 - 1000) << int(alpha);
    }
}

TEST(Coverage, WideCountMatchesAPlainCountAtEveryLength) {
    // Vector blocks of 4, 16 and 32 pixels plus tails: every split point.
    std::vector<uint8_t> pic(4 * 4099);
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = uint8_t((i * 2654435761u) >> 13) % 3 == 0 ? 0 : uint8_t(i);
    for (size_t pixels : {0, 1, 3, 4, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 1023, 4096, 4099}) {
        int64_t expected = 0;
        for (size_t p = 0; p < pixels; ++p) expected += pic[p * 4 + 3] == 0 ? 1 : -1;
        EXPECT_EQ(AlphaBalance(pic.data(), pixels * 4), expected) << pixels;
        EXPECT_EQ(AlphaBalance(pic.data(), pixels * 4 + 3), expected) << "a partial pixel has no alpha byte";
    }
}

TEST(Coverage, ScaleIsSinglePrecisionInOrder) {
    // sum / L first, then * 100 * 4, as floats.
    const size_t length = 1024 * 2048 * 4;
    const int64_t balance = 123457;
    float expected = float(balance) / float(length);
    expected = expected * 100.0f;
    expected = expected * 4.0f;
    EXPECT_EQ(CoverageValue(balance, length), expected);
    EXPECT_TRUE(std::isnan(CoverageValue(0, 0)));
}

}  // namespace
