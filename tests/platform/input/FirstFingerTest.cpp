// The first finger drives the left mouse button and the mouse position while
// no real button is in use; the fingers stay touches.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

struct FirstFinger : ::testing::Test {
    World world;
    Input& input = world.Service<Input>();

    struct Left {
        bool down, held, up;
        bool operator==(const Left&) const = default;
    };
    Left left() const { return {input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0)}; }
};

std::ostream& operator<<(std::ostream& o, const FirstFinger::Left& l) {
    return o << "{down " << l.down << ", held " << l.held << ", up " << l.up << "}";
}

}  // namespace

TEST_F(FirstFinger, DrivesTheLeftButtonDownHeldUpAndThePosition) {
    struct Frame {
        int finger;
        TouchPhase phase;
        Vector2 at;
        Left want;
        Vector2 delta;
    };
    const Frame frames[] = {
        {4, TouchPhase::Began, {100, 200}, {true, true, false}, {}},  // lands: no travel
        {4, TouchPhase::Moved, {130, 180}, {false, true, false}, {30, -20}},
        {4, TouchPhase::Stationary, {}, {false, true, false}, {}},
        {4, TouchPhase::Ended, {140, 180}, {false, false, true}, {10, 0}},
        {4, TouchPhase::Stationary, {}, {false, false, false}, {}},
    };
    input.PushMouseMove({5, 5});
    world.Step();
    for (const Frame& f : frames) {
        if (f.phase != TouchPhase::Stationary) input.PushTouch(f.finger, f.phase, f.at);
        world.Step();
        SCOPED_TRACE(ToString(f.phase));
        EXPECT_EQ(left(), f.want);
        EXPECT_EQ(input.mouseDelta(), f.delta);
        if (f.phase != TouchPhase::Stationary) {
            EXPECT_EQ(input.mousePosition(), f.at);
        }
    }
    EXPECT_EQ(input.mousePosition(), Vector2(140, 180)) << "the pointer stays where the finger lifted";
    EXPECT_FALSE(input.mouseIsFinger());
}

TEST_F(FirstFinger, StaysATouchAndIsNamedAsTheMouse) {
    input.PushTouch(2, TouchPhase::Began, {10, 20});
    world.Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.mouseFingerId(), 2);
    input.PushTouch(2, TouchPhase::Ended, {10, 20});
    world.Step();
    EXPECT_EQ(input.mouseFingerId(), 2) << "still the finger in the frame it lifts";
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    world.Step();
    EXPECT_EQ(input.mouseFingerId(), Input::kMousePointerId);
}

TEST_F(FirstFinger, ASecondFingerLeavesTheMouseAlone) {
    input.PushTouch(0, TouchPhase::Began, {100, 100});
    world.Step();
    input.PushTouch(1, TouchPhase::Began, {500, 500});
    world.Step();
    input.PushTouch(1, TouchPhase::Moved, {600, 600});
    world.Step();
    EXPECT_EQ(left(), (Left{false, true, false}));
    EXPECT_EQ(input.mousePosition(), Vector2(100, 100));

    // The first lifts, the second stays: the mouse is up until every finger
    // is off, and a finger added meanwhile is not the first.
    input.PushTouch(0, TouchPhase::Ended, {100, 100});
    world.Step();
    EXPECT_EQ(left(), (Left{false, false, true}));
    input.PushTouch(2, TouchPhase::Began, {300, 300});
    input.PushTouch(1, TouchPhase::Moved, {650, 650});
    world.Step(2);
    EXPECT_EQ(left(), (Left{false, false, false}));
    EXPECT_EQ(input.mousePosition(), Vector2(100, 100));
    EXPECT_EQ(input.touchCount(), 2);

    input.PushTouch(1, TouchPhase::Ended, {650, 650});
    input.PushTouch(2, TouchPhase::Ended, {300, 300});
    world.Step(2);
    input.PushTouch(5, TouchPhase::Began, {700, 800});
    world.Step();
    EXPECT_EQ(left(), (Left{true, true, false})) << "once all are off, the next finger is the first again";
    EXPECT_EQ(input.mouseFingerId(), 5);
}

TEST_F(FirstFinger, QuickTapsBetweenFramesAreEachSeenDownThenUp) {
    // Two taps of different fingers, all between two frames: the second waits
    // until the button is up, as two clicks do.
    input.PushTouch(0, TouchPhase::Began, {10, 10});
    input.PushTouch(0, TouchPhase::Ended, {10, 10});
    input.PushTouch(1, TouchPhase::Began, {90, 90});
    input.PushTouch(1, TouchPhase::Ended, {90, 90});
    const Left want[] = {{true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}};
    const Vector2 at[] = {{10, 10}, {10, 10}, {90, 90}, {90, 90}};
    for (int f = 0; f < 4; ++f) {
        world.Step();
        EXPECT_EQ(left(), want[f]) << "frame " << f;
        EXPECT_EQ(input.mousePosition(), at[f]) << "frame " << f;
        EXPECT_EQ(input.touchCount(), 1) << "frame " << f;
    }
}

TEST_F(FirstFinger, ARealMouseInUseKeepsItsButtonAndAFingerHoldsTheMouseAgainstIt) {
    // A real button held: a finger is only a touch.
    input.PushMouseButton(0, true, {1, 1});
    world.Step();
    input.PushTouch(0, TouchPhase::Began, {50, 50});
    world.Step();
    EXPECT_EQ(left(), (Left{false, true, false}));
    EXPECT_EQ(input.mousePosition(), Vector2(1, 1));
    EXPECT_FALSE(input.mouseIsFinger());
    input.PushTouch(0, TouchPhase::Ended, {50, 50});
    input.PushMouseButton(0, false);
    world.Step(3);

    // A finger holds the mouse: the real one's moves and left button are
    // dropped until it lifts, and its other buttons still work.
    input.PushTouch(3, TouchPhase::Began, {200, 200});
    world.Step();
    input.PushMouseMove({900, 900});
    input.PushMouseButton(0, true);
    input.PushMouseButton(0, false);
    input.PushMouseButton(1, true);
    world.Step();
    EXPECT_EQ(left(), (Left{false, true, false}));
    EXPECT_EQ(input.mousePosition(), Vector2(200, 200));
    EXPECT_TRUE(input.GetMouseButtonDown(1));

    // In the frame the finger lifts, a real move waits for the next one.
    input.PushTouch(3, TouchPhase::Ended, {210, 200});
    input.PushMouseMove({400, 400});
    world.Step();
    EXPECT_EQ(left(), (Left{false, false, true}));
    EXPECT_EQ(input.mousePosition(), Vector2(210, 200));
    world.Step();
    EXPECT_EQ(input.mousePosition(), Vector2(400, 400));
}

TEST_F(FirstFinger, LosingFocusOrACaptureLetsGoOfTheButton) {
    input.PushTouch(0, TouchPhase::Began, {10, 10});
    world.Step();
    input.PushReleaseAll();
    world.Step();
    EXPECT_EQ(left(), (Left{false, false, true}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    world.Step();

    // A capture takes the finger: no up the game could take for a click,
    // and the tap reaches the capture once.
    input.PushTouch(1, TouchPhase::Began, {20, 20});
    world.Step();
    int clicks = 0;
    input.CapturePointer([&](Vector2) { ++clicks; });
    EXPECT_EQ(left(), (Left{false, false, false}));
    input.PushTouch(2, TouchPhase::Began, {30, 30});
    input.PushTouch(2, TouchPhase::Ended, {30, 30});
    world.Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(left(), (Left{false, false, false}));
}
