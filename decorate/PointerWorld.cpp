/*
 * Converts between screen and world points through the main camera, which is looked up again on
 * each conversion; when there is none, the point is passed on with its numbers unchanged.
 */
#include "decorate/PointerWorld.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

engine::Camera* MainCamera(engine::World& world) {
    engine::Camera* camera = engine::Camera::main(world);
    // Shared by all callers, so several conversions in one frame give one error line. The start
    // value is the largest 64-bit number, which no real frame count reaches, so a miss in frame 0
    // is logged too.
    static uint64_t reportedFrame = ~0ull;
    if (!camera && reportedFrame != world.time().frameCount) {
        reportedFrame = world.time().frameCount;
        engine::Log::Error("No main camera: pointer positions are taken as world positions");
    }
    return camera;
}

}  // namespace

engine::Vector2 PointerScreenPoint(engine::World& world) {
    return world.Service<engine::Input>().PrimaryPointerPosition();
}

engine::Vector3 PointerWorldPoint(engine::World& world, float depth) {
    engine::Vector2 screen = PointerScreenPoint(world);
    if (engine::Camera* camera = MainCamera(world)) return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    return {screen.x, screen.y, depth};
}

engine::Vector3 WorldToScreenPoint(engine::World& world, engine::Vector3 point) {
    if (engine::Camera* camera = MainCamera(world)) return camera->WorldToScreenPoint(point);
    return point;
}
