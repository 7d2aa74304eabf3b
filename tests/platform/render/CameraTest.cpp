/*
 * Checks the camera's conversions between world and screen against worked numbers, repeats them as
 * round trips with the camera moved and turned, and then checks how the main camera is found. The
 * conversion tests use the camera and world of the fixture, while the last test builds a world of
 * its own so that it holds a single camera.
 */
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
