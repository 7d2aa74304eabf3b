#include <gtest/gtest.h>

#include <string>

#include "platform/core/FloatParse.h"

namespace {

// The web build's standard library has no floating-point from_chars; its
// stand-in must accept and refuse the same texts.
TEST(FloatParse, ReadsLikeFromChars) {
    struct Case {
        std::string text;
        bool whole;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5}, {"-0.25", true, -0.25}, {"3", true, 3},     {"2e3", true, 2000},
        {".5", true, 0.5},  {"+1", false, 0},       {" 1", false, 0},   {"0x10", false, 0},
        {"", false, 0},     {"abc", false, 0},      {"1.5x", false, 0},  // stops early: not the whole text
    };
    for (const Case& c : cases) {
        double v = 0;
        auto [end, ec] = engine::ParseDouble(c.text.data(), c.text.data() + c.text.size(), v);
        bool whole = ec == std::errc() && end == c.text.data() + c.text.size();
        EXPECT_EQ(whole, c.whole) << "'" << c.text << "'";
        if (c.whole) {
            EXPECT_DOUBLE_EQ(v, c.value) << "'" << c.text << "'";
        }
    }
}

TEST(FloatParse, OutOfRangeIsAnError) {
    std::string huge = "1e999";
    double v = 7;
    auto [end, ec] = engine::ParseDouble(huge.data(), huge.data() + huge.size(), v);
    EXPECT_EQ(ec, std::errc::result_out_of_range);
    EXPECT_EQ(v, 7);  // left as it was
}

}  // namespace
