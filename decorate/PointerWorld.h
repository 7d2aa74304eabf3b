// Where the primary pointer (first touch, else the left mouse button) is, on
// screen and in the world as the main camera sees it. Without a main camera the
// world and the screen are taken as one, and that is logged (once a frame).
#pragma once
#include "platform/core/Math.h"

namespace engine {
class World;
}

engine::Vector2 PointerScreenPoint(engine::World& world);
// The pointer's screen point converted at the given depth in front of the camera.
engine::Vector3 PointerWorldPoint(engine::World& world, float depth = 0);
engine::Vector3 WorldToScreenPoint(engine::World& world, engine::Vector3 point);
