// Component-wise closeness of engine vectors, for tests.
#pragma once
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace testing_support {

inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace testing_support
