/*
 * Checks the input service, which queues pushed events and applies them when the world steps a
 * frame. The tests push mouse, touch and key events, step, and read the state of that frame. An
 * event that would hide an earlier change within the same frame is held back, and the events
 * behind it wait too, even those of another device, so quick input stays visible and in order.
 * Down and up states, and the Began, Ended and Canceled phases, last one frame.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty queue. The world
// must be declared before input, which is a reference obtained from it.
struct InputTest : ::testing::Test {
    World world;
    Input& input = world.Service<Input>();
};

struct MouseState {
    bool down, held, up;
};

MouseState Left(const Input& in) { return {in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0)}; }

// Compares the three flags one by one, so a failure shows which flag was wrong and in which frame.
void ExpectMouse(const Input& in, MouseState want, int frame) {
    MouseState got = Left(in);
    EXPECT_EQ(got.down, want.down) << "frame " << frame;
    EXPECT_EQ(got.held, want.held) << "frame " << frame;
    EXPECT_EQ(got.up, want.up) << "frame " << frame;
}

}  // namespace

TEST_F(InputTest, ClickBetweenTwoFramesIsSeenDownThenUp) {
    input.PushMouseButton(0, true, {100, 200});
    input.PushMouseButton(0, false, {110, 200});
    EXPECT_FALSE(input.GetMouseButton(0)) << "nothing happens before the frame samples";

    // The release waits one frame: frame 0 shows down and held, frame 1 shows only up, and frame 2
    // shows nothing.
    const MouseState frames[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (int f = 0; f < 3; ++f) {
        world.Step();
        ExpectMouse(input, frames[f], f);
    }
    EXPECT_EQ(input.mousePosition(), Vector2(110, 200));
    EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(InputTest, EventsBehindADeferredOneKeepTheirOrder) {
    // Press at A, release, press again at B, all between two frames.
    input.PushMouseButton(0, true, {10, 10});
    input.PushMouseButton(0, false);
    input.PushMouseButton(0, true, {50, 60});

    world.Step();
    ExpectMouse(input, {true, true, false}, 0);
    EXPECT_EQ(input.mousePosition(), Vector2(10, 10)) << "the move to B waits behind the release";
    world.Step();
    ExpectMouse(input, {false, false, true}, 1);
    world.Step();
    ExpectMouse(input, {true, true, false}, 2);
    EXPECT_EQ(input.mousePosition(), Vector2(50, 60));
    // The three events took three frames, one change of the button in each, and the queue is now
    // drained.
    EXPECT_EQ(input.pendingEvents(), 0u);
}

TEST_F(InputTest, TwoTouchesAcrossFrames) {
    struct Expect {
        int count;
        TouchPhase phase0, phase1;  // phase1 only checked with two touches
        Vector2 delta0;
    };
    // Script: frame per row, with the events pushed before it.
    input.PushTouch(0, TouchPhase::Began, {100, 100});
    world.Step();
    // The ASSERT returns from this lambda, not from the test: it keeps GetTouch from being called
    // with a wrong count, but the later frames still run.
    auto check = [&](Expect e, int frame) {
        ASSERT_EQ(input.touchCount(), e.count) << "frame " << frame;
        if (e.count == 0) return;
        EXPECT_EQ(input.GetTouch(0).phase, e.phase0) << "frame " << frame;
        EXPECT_EQ(input.GetTouch(0).deltaPosition, e.delta0) << "frame " << frame;
        if (e.count > 1) {
            EXPECT_EQ(input.GetTouch(1).phase, e.phase1) << "frame " << frame;
        }
    };
    check({1, TouchPhase::Began, TouchPhase::Began, {}}, 1);

    input.PushTouch(1, TouchPhase::Began, {300, 300});
    world.Step();
    check({2, TouchPhase::Stationary, TouchPhase::Began, {}}, 2);

    input.PushTouch(0, TouchPhase::Moved, {120, 90});
    input.PushTouch(0, TouchPhase::Moved, {130, 95});
    world.Step();
    // Both moves fall in one frame and merge: (130, 95) less the previous frame's (100, 100) gives
    // a delta of (30, -5).
    check({2, TouchPhase::Moved, TouchPhase::Stationary, {30, -5}}, 3);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(130, 95));

    input.PushTouch(0, TouchPhase::Ended, {130, 95});
    world.Step();
    // A lifted finger stays in the list for one frame as Ended, so readers can react to it, and
    // leaves at the next step.
    check({2, TouchPhase::Ended, TouchPhase::Stationary, {}}, 4);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    world.Step();
    check({1, TouchPhase::Stationary, TouchPhase::Stationary, {}}, 5);
    // Indexes shift when a touch leaves, so code that follows one finger must go by fingerId and
    // not by index.
    EXPECT_EQ(input.GetTouch(0).fingerId, 1) << "the lifted finger is gone; the other one is first now";

    input.PushTouch(1, TouchPhase::Canceled, {300, 300});
    world.Step();
    check({1, TouchPhase::Canceled, TouchPhase::Canceled, {}}, 6);
    world.Step();
    check({0, TouchPhase::Began, TouchPhase::Began, {}}, 7);
}

TEST_F(InputTest, TapBetweenTwoFramesIsSeenBeganThenEnded) {
    input.PushTouch(3, TouchPhase::Began, {5, 5});
    input.PushTouch(3, TouchPhase::Moved, {8, 5});
    input.PushTouch(3, TouchPhase::Ended, {8, 5});
    input.PushTouch(3, TouchPhase::Began, {40, 40});  // a second tap of the same finger

    // The move shares a frame with the lift, so it never shows as Moved. The second Began waits
    // until Ended has had its own frame.
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began};
    for (int f = 0; f < 3; ++f) {
        world.Step();
        ASSERT_EQ(input.touchCount(), 1) << "frame " << f;
        EXPECT_EQ(input.GetTouch(0).phase, phases[f]) << "frame " << f;
    }
    EXPECT_EQ(input.GetTouch(0).position, Vector2(40, 40));
}

TEST_F(InputTest, KeysGoDownHeldAndUp) {
    input.PushKey(KeyCode::Escape, true);
    world.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_TRUE(input.anyKeyDown());
    EXPECT_FALSE(input.GetKey(KeyCode::F1));

    input.PushKey(KeyCode::Escape, true);  // repeat while held changes nothing
    world.Step();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));

    input.PushKey(KeyCode::Escape, false);
    world.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));

    // Names convert both ways, and an unknown name gives None.
    EXPECT_EQ(KeyCodeFromName("F3"), KeyCode::F3);
    EXPECT_STREQ(ToString(KeyCode::F3), "F3");
    EXPECT_EQ(KeyCodeFromName("NoSuchKey"), KeyCode::None);
}

TEST_F(InputTest, PrimaryPointerIsTheFirstTouchElseTheLeftButton) {
    input.PushMouseButton(0, true, {1, 2});
    world.Step();
    EXPECT_TRUE(input.PrimaryPointerDown());
    EXPECT_EQ(input.PrimaryPointerId(), Input::kMousePointerId);
    EXPECT_EQ(input.PrimaryPointerPosition(), Vector2(1, 2));

    input.PushTouch(7, TouchPhase::Began, {50, 60});
    world.Step();
    EXPECT_TRUE(input.PrimaryPointerDown()) << "the new touch goes down, whatever the mouse does";
    EXPECT_TRUE(input.PrimaryPointerHeld());
    EXPECT_EQ(input.PrimaryPointerId(), 7);
    EXPECT_EQ(input.PrimaryPointerPosition(), Vector2(50, 60));

    input.PushTouch(7, TouchPhase::Ended, {50, 60});
    world.Step();
    EXPECT_TRUE(input.PrimaryPointerUp());
    // The mouse button is still down in this frame, but the ended touch is still listed and takes
    // precedence over it.
    EXPECT_FALSE(input.PrimaryPointerHeld());

    world.Step();
    EXPECT_TRUE(input.PrimaryPointerHeld()) << "back to the held mouse button";
    // Falling back to the mouse is not a new press, so no second down is reported for it.
    EXPECT_FALSE(input.PrimaryPointerDown());
}

TEST_F(InputTest, ReleaseAllLiftsEverythingOnTheNextFrame) {
    input.PushMouseButton(0, true, {0, 0});
    input.PushTouch(0, TouchPhase::Began, {1, 1});
    input.PushKey(KeyCode::Space, true);
    // This is queued behind the presses, so the first step shows them going down and the second
    // one lifts them.
    input.PushReleaseAll();
    world.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    world.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    ASSERT_EQ(input.touchCount(), 1);
    // The touch ends as Canceled and not Ended, so a forced release can be told from a finger that
    // was lifted.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, BadInputIsLoggedNotFatal) {
    LogCapture log;
    input.PushMouseButton(5, true);
    input.PushTouch(-2, TouchPhase::Began, {});
    world.Step();
    // The rejected finger never became a touch, so index 0 is out of range and a default Touch
    // comes back. Its fingerId of 0 can also belong to a real finger, so callers need touchCount
    // to tell the two apart.
    Touch none = input.GetTouch(0);
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input: mouse button 5 is not 0, 1 or 2; ignored"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input: finger id -2 is negative; ignored"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Input.GetTouch: index 0 out of range (touchCount 0)"));
}

// A quick flick from a tool: the press and the moves after it arrive between
// two frames. The frame of the press sees where it went down.
TEST_F(InputTest, APressIsSeenWhereItWentDownThoughMovesFollowItInTheSameFrame) {
    input.PushMouseButton(0, true, {100, 200});
    input.PushMouseMove({300, 400});
    input.PushTouch(3, TouchPhase::Began, {10, 20});
    input.PushTouch(3, TouchPhase::Moved, {30, 40});
    world.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.mousePosition(), Vector2(100, 200));
    world.Step();
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.mousePosition(), Vector2(300, 400));
    ASSERT_EQ(input.touchCount(), 1);
    // The deferred mouse move also held back the touch behind it, so Began shows one frame late,
    // and the touch's own move then waits for the third frame.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(10, 20));
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(30, 40));
}
