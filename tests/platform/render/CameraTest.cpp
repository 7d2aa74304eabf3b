#include <gtest/gtest.h>

#include "tests/platform/render/RenderFixture.h"
#include "tests/support/ExpectNear.h"

namespace engine::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b) { testing_support::ExpectNear(a, b, 1e-3f); }

TEST_F(RenderTest, CameraMapsTwentyUnitsOntoTheScreenHeightWithOriginBottomLeft) {
    struct Case {
        Vector3 world, screen;
    };
    // 160 pixels over 20 units: 8 pixels per unit; the camera sits at z -10.
    const Case cases[] = {
        {{0, 0, 0}, {45, 80, 10}},
        {{0, 10, 0}, {45, 160, 10}},
        {{-5.625f, -10, 0}, {0, 0, 10}},
        {{1, 2, 5}, {53, 96, 15}},
    };
    // Screen z is the distance in front of the camera, so world z 5 gives 15. World (1, 2) lands
    // at 45 + 8 and 80 + 16.
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    EXPECT_FLOAT_EQ(camera->aspect(), 90.0f / 160.0f);
    EXPECT_EQ(Camera::main(world), camera);
}

TEST_F(RenderTest, CameraConversionsRoundTripWhenMovedAndTurned) {
    camera->transform().SetPosition({3, -2, -10});
    camera->transform().SetRotation(30);
    camera->orthographicSize = 5;
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3, -2, 0}, Vector3{-4.5f, 7.25f, 2}}) {
        Vector3 s = camera->WorldToScreenPoint(p);
        ExpectNear(camera->ScreenToWorldPoint(s), p);
    }
    // A round trip alone would also pass if both directions shared the same error, so this pins
    // one absolute point.
    ExpectNear(camera->WorldToScreenPoint({3, -2, 0}), {45, 80, 10});  // the camera's own point is the centre

    Ray ray = camera->ScreenPointToRay({45, 80, 0});
    ExpectNear(ray.origin, {3, -2, -10});
    ExpectNear(ray.direction, {0, 0, 1});
}

// A fitted camera keeps its area wholly on screen and centred in the safe
// area, whatever the screen's shape; the longer side shows more world.
TEST_F(RenderTest, FitAreaStaysWhollyInTheSafeAreaOnEveryShape) {
    camera->fitArea = {11.25f, 20};
    struct Case {
        int w, h;
        Rect safe;
        float pixelsPerUnit;
    };
    const Case cases[] = {
        {90, 160, {0, 0, 90, 160}, 8},    // the reference shape: as without a fit
        {90, 195, {0, 0, 90, 195}, 8},    // 19.5:9: taller view, same width
        {120, 160, {0, 0, 120, 160}, 8},  // 3:4: wider view, same height
        {90, 195, {0, 10, 90, 170}, 8},   // a bar at the bottom, a notch at the top
        {180, 160, {0, 0, 180, 160}, 8},  // landscape
        {90, 160, {0, 0, 0, 0}, 8},       // an empty safe area counts as the whole screen
        {45, 160, {0, 0, 45, 160}, 4},    // narrow: the width decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        world.screen().width = c.w;
        world.screen().height = c.h;
        world.screen().safeArea = c.safe;
        EXPECT_NEAR(camera->pixelsPerUnit(), c.pixelsPerUnit, 1e-3f);
        const Rect safe = c.safe.width > 0 ? c.safe : Rect{0, 0, float(c.w), float(c.h)};
        const Vector3 low = camera->WorldToScreenPoint({-5.625f, -10, 0});
        const Vector3 high = camera->WorldToScreenPoint({5.625f, 10, 0});
        EXPECT_GE(low.x, safe.x - 1e-3f);
        EXPECT_GE(low.y, safe.y - 1e-3f);
        EXPECT_LE(high.x, safe.x + safe.width + 1e-3f);
        EXPECT_LE(high.y, safe.y + safe.height + 1e-3f);
        ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {safe.x + safe.width / 2, safe.y + safe.height / 2, 10});
        const Rect view = camera->viewRect();
        EXPECT_NEAR(view.width * camera->pixelsPerUnit(), c.w, 1e-2f);
        EXPECT_NEAR(view.height * camera->pixelsPerUnit(), c.h, 1e-2f);
    }
}

TEST(CameraMain, NeedsTheMainCameraTagAndAnActiveEnabledCamera) {
    World world;
    auto& o = world.Create("Cam");
    auto& cam = o.Add<Camera>();
    EXPECT_EQ(Camera::main(world), nullptr);  // untagged
    o.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(world), &cam);
    cam.enabled = false;
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace engine::test
