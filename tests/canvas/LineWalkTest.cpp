/*
 * Checks which points a line walk hands to its callback, and how a float becomes an integer
 * coordinate. Stamps gathers the points in call order, so comparisons cover sequence as well as
 * position. Cadence zero serves as the reference walk: one test checks its shape, another derives
 * sparser cadences from it.
 */
#include "canvas/LineWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

Points Stamps(int x0, int y0, int x1, int y1, int cadence) {
    Points out;
    WalkLine(x0, y0, x1, y1, cadence, [&](int x, int y) { out.push_back({x, y}); });
    return out;
}

TEST(LineWalk, CadenceTable) {
    struct Case {
        int x0, y0, x1, y1, cadence;
        Points expected;
    };
    const Case cases[] = {
        {0, 0, 10, 3, 6, {{5, 1}, {10, 3}}},
        {5, 5, 5, 5, 6, {}},
        {5, 5, 5, 5, 0, {{5, 5}}},
        {10, 10, 40, 10, 6, {{16, 10}, {23, 10}, {30, 10}, {37, 10}}},
        {0, 0, 2, 1, 0, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},  // one axis per step
        {3, 0, 0, 0, 1, {{2, 0}, {0, 0}}},                  // leftwards
        {0, 4, 0, 0, 249, {}},                              // cadence longer than the line
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stamps(c.x0, c.y0, c.x1, c.y1, c.cadence), c.expected)
            << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1 << " cadence " << c.cadence;
}

TEST(LineWalk, CadenceZeroStampsEveryPointOfTheWalk) {
    for (auto [x1, y1] : {std::pair{7, 3}, {-4, 9}, {12, -12}, {0, -5}}) {
        Points p = Stamps(0, 0, x1, y1, 0);
        // The walk moves along one axis at a time, so (0, 0) to (7, 3) has 7 + 3 + 1 = 11 points.
        ASSERT_EQ(p.size(), size_t(std::abs(x1) + std::abs(y1) + 1));
        EXPECT_EQ(p.front(), std::make_pair(0, 0));
        EXPECT_EQ(p.back(), std::make_pair(x1, y1));
        for (size_t i = 1; i < p.size(); ++i)
            EXPECT_EQ(std::abs(p[i].first - p[i - 1].first) + std::abs(p[i].second - p[i - 1].second), 1);
    }
}

TEST(LineWalk, StampsFallOnEveryCadencePlusOnePoint) {
    Points all = Stamps(3, 8, 140, 61, 0);
    for (int cadence : {1, 6, 13}) {
        Points sparse = Stamps(3, 8, 140, 61, cadence);
        Points expected;
        // The first stamp is at index cadence, not at the start: cadence 6 gives indices 6, 13,
        // 20, and a walk of six points gives none.
        for (size_t i = cadence; i < all.size(); i += cadence + 1) expected.push_back(all[i]);
        EXPECT_EQ(sparse, expected) << "cadence " << cadence;
    }
}

TEST(LineWalk, TruncationTowardZero) {
    struct Case {
        float v;
        int expected;
    };
    // A plain cast of NaN or an out-of-range float to int is undefined in C++, so the table fixes
    // results for them.
    for (Case c : {Case{2.9f, 2},
                   {-2.9f, -2},
                   {0.0f, 0},
                   {-0.5f, 0},
                   {std::nanf(""), 0},
                   {1e20f, 2147483647},
                   {-1e20f, -2147483647 - 1}})
        EXPECT_EQ(TruncateToInt(c.v), c.expected) << c.v;
}

}  // namespace
