/*
 * Checks that pointer input becomes down, drag and up hooks on the collider under the pointer. The
 * tests push mouse or touch events at the pixels of a world point, step the world, and compare the
 * names that the fixture's Recorder components append to the events list. The object hit by the
 * press stays the target until release, wherever the pointer goes. The fixture is used under an
 * alias, which becomes the suite's name.
 */
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/ColliderPresses.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
using Presses = PhysicsFixture;
using Strings = std::vector<std::string>;
}  // namespace

TEST_F(Presses, DownThenDragEveryHeldFrameThenUp) {
    Box("Back", {0, 0}, {4, 4});
    auto& front = Box("Front", {0, 0}, {2, 2});
    front.gameObject().Add<SpriteRenderer>({.sortingOrder = 3});
    auto& input = world.Service<Input>();

    // The point lies in both boxes; Front wins through its renderer, since Back has none.
    input.PushMouseButton(0, true, Screen({0.5f, 0.5f}));
    world.Step();
    EXPECT_EQ(events, (Strings{"Front.Down"}));
    // Dragging off the collider keeps the press on it.
    input.PushMouseMove(Screen({6, 6}));
    // Two held frames give two Drags, although the pointer moves only in the first of them.
    world.Step(2);
    input.PushMouseButton(0, false);
    world.Step(2);
    EXPECT_EQ(events, (Strings{"Front.Down", "Front.Drag", "Front.Drag", "Front.Up"}));
    EXPECT_EQ(world.Service<ColliderPresses>().pressedObject(), nullptr);

    events.clear();
    // 1.8 is outside Front's half size of 1 but inside Back's half size of 2.
    input.PushMouseButton(0, true, Screen({1.8f, -1.8f}));
    input.PushMouseButton(0, false);
    world.Step(2);
    EXPECT_EQ(events, (Strings{"Back.Down", "Back.Up"})) << "a quick click between frames";

    events.clear();
    input.PushMouseButton(0, true, Screen({8, 8}));
    world.Step();
    input.PushMouseButton(0, false);
    world.Step();
    EXPECT_TRUE(events.empty()) << "a press on nothing";
}

TEST_F(Presses, TheFirstTouchPressesToo) {
    Box("Sticker", {-2, 3}, {1, 1});
    auto& input = world.Service<Input>();
    input.PushTouch(0, TouchPhase::Began, Screen({-2, 3}));
    world.Step();
    // The box spans x from -2.5 to -1.5, so the touch is off it at -1, yet Drag and Up still go to
    // Sticker.
    input.PushTouch(0, TouchPhase::Moved, Screen({-1, 3}));
    world.Step();
    input.PushTouch(0, TouchPhase::Ended, Screen({-1, 3}));
    world.Step();
    EXPECT_EQ(events, (Strings{"Sticker.Down", "Sticker.Drag", "Sticker.Up"}));
}

TEST_F(Presses, DisabledCollidersAreNotPressedAndAHiddenObjectHearsNoMore) {
    auto& box = Box("Tool", {0, 0}, {2, 2});
    auto& input = world.Service<Input>();
    box.enabled = false;
    input.PushMouseButton(0, true, Screen({0, 0}));
    world.Step();
    input.PushMouseButton(0, false);
    world.Step();
    EXPECT_TRUE(events.empty());

    box.enabled = true;
    input.PushMouseButton(0, true, Screen({0, 0}));
    world.Step();
    // Hiding the pressed object drops the rest of the press: no Drag in this frame and no Up on
    // release.
    box.gameObject().SetActive(false);
    world.Step();
    input.PushMouseButton(0, false);
    world.Step();
    EXPECT_EQ(events, (Strings{"Tool.Down"}));
}

TEST_F(Presses, WithoutAMainCameraNothingIsPressedAndItSaysSo) {
    World bare;
    std::vector<std::string> log;
    auto& o = bare.Create("Tool");
    o.AddComponent<physics_test::Recorder>().log = &log;
    // The box is 100 units wide and high and centred at the origin, so it is the missing camera,
    // not a missed box, that leaves the log empty.
    o.Add<BoxCollider2D>({.size = {100, 100}});
    LogCapture capture;
    bare.Service<Input>().PushMouseButton(0, true, {540, 960});
    bare.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "Collider presses need a camera tagged MainCamera; none is active"));
}
