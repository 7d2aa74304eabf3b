/*
 * Tests tweens from the outside: start one on a scene's box, step the world a counted number of
 * frames, then compare the value, the handle and the number of callbacks. The frame count is the
 * measure of time, so most tests stop one frame before an expected end and then step once more.
 * The later tests cover what can interrupt a tween: a delay, a paused clock, a destroyed target, a
 * kill, or a callback that starts or kills others.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/ExpectNear.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
using engine::World;

namespace {

using testing_support::ExpectNear;

// A box under a moved and scaled parent, so that world and local differ.
struct Scene {
    // The order of the members matters: the parent is made in the world, the box under the parent,
    // and `t` refers to the box. With the values set in the constructor the box lies at world (10
    // + 2 * 1, 20 + 2 * 2, 3) = (12, 24, 3).
    World world;
    GameObject& parent = world.Create("Parent", Vector3{10, 20, 0});
    GameObject& box = world.Create("Box", &parent.transform());
    Transform& t = box.transform();
    Scene() {
        parent.transform().SetLocalScale({2, 2, 1});
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalRotation(10);
    }
    // Rounds to the nearest frame. Plain truncation could turn a quotient just under 15 into 14
    // and make a test stop a frame early.
    int Frames(float seconds) const { return static_cast<int>(std::lround(seconds / world.fixedStep)); }
};

}  // namespace

// Each kind reaches its end value on the frame its duration runs out, not
// before, and calls back once.
TEST(Tween, EndValuesAndDurations) {
    // Shared by the lambdas of the "To" row through references, so it must outlive the table and
    // is reset for each case.
    float fill = 0.25f;
    struct Case {
        const char* name;
        float duration;
        // A function rather than a finished tween, because each case gets a new scene that does
        // not exist yet when the table is built.
        std::function<Tween(Scene&)> start;
        std::function<Vector3(Scene&)> read;
        Vector3 end;
    };
    auto position = [](Scene& s) { return s.t.position(); };
    auto local = [](Scene& s) { return s.t.localPosition(); };
    auto scale = [](Scene& s) { return s.t.localScale(); };
    // The end holds the untouched axes too. MoveX to 0 expects {0, 24, 3}, as y and z keep the
    // box's world position; a tween that wrote the other axes, or local values, would fail.
    const Case cases[] = {
        {"Move",
         4,
         [](Scene& s) {
             return Tween::Move(s.t, {4, -3.67f, 0}, 4);
         },
         position,
         {4, -3.67f, 0}},
        {"MoveX", 1, [](Scene& s) { return Tween::MoveX(s.t, 0, 1); }, position, {0, 24, 3}},
        {"MoveY", 2, [](Scene& s) { return Tween::MoveY(s.t, -1.23f, 2); }, position, {12, -1.23f, 3}},
        {"LocalMove",
         0.25f,
         [](Scene& s) {
             return Tween::LocalMove(s.t, {5, 6, 0}, 0.25f);
         },
         local,
         {5, 6, 0}},
        {"LocalMoveX", 0.5f, [](Scene& s) { return Tween::LocalMoveX(s.t, -1500, 0.5f); }, local, {-1500, 2, 3}},
        {"LocalMoveY", 1, [](Scene& s) { return Tween::LocalMoveY(s.t, 0, 1); }, local, {1, 0, 3}},
        {"Rotate",
         0.5f,
         [](Scene& s) { return Tween::Rotate(s.t, 45, 0.5f); },
         [](Scene& s) {
             return Vector3{s.t.rotation(), 0, 0};
         },
         {45, 0, 0}},
        {"LocalRotate",
         0.5f,
         [](Scene& s) { return Tween::LocalRotate(s.t, 0, 0.5f); },
         [](Scene& s) {
             return Vector3{s.t.localRotation(), 0, 0};
         },
         {0, 0, 0}},
        {"Scale",
         1,
         [](Scene& s) {
             return Tween::Scale(s.t, {1.5f, 1.5f, 0}, 1);
         },
         scale,
         {1.5f, 1.5f, 0}},
        {"Scale uniform", 0.5f, [](Scene& s) { return Tween::Scale(s.t, 0.8f, 0.5f); }, scale, {0.8f, 0.8f, 0.8f}},
        {"ScaleX", 8, [](Scene& s) { return Tween::ScaleX(s.t, 3, 8); }, scale, {3, 1, 1}},
        {"To",
         2,
         [&fill](Scene& s) {
             return Tween::To([&fill] { return fill; }, [&fill](float v) { fill = v; }, 0.5f, 2, s.t);
         },
         [&fill](Scene&) {
             return Vector3{fill, 0, 0};
         },
         {0.5f, 0, 0}},
        {"Hold", 8, [](Scene& s) { return Tween::Hold(s.t, 8); }, scale, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill = 0.25f;
        Scene s;
        int completed = 0;
        // Linear, so that one frame before the end is measurably short of it.
        Tween tween = c.start(s).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        const Vector3 before = c.read(s);
        // For the 4 s move this is 239 of 240 frames.
        s.world.Step(s.Frames(c.duration) - 1);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(tween.IsActive());
        // Holding changes nothing, so it is at its end value from the start and the check for
        // arriving early cannot apply.
        if (std::string(c.name) != "Hold") {
            // Even the slowest row passes this limit: "To" covers 0.25 in 120 frames, about 0.002
            // per frame.
            EXPECT_GT(Vector3::Distance(c.read(s), c.end), 1e-3f) << "arrived early";
        }
        s.world.Step(1);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
        ExpectNear(c.read(s), c.end);
        if (std::string(c.name) == "Hold") {
            ExpectNear(c.read(s), before);
        }
        // Runs on past the end to show that a finished tween does not call back again.
        s.world.Step(10);
        EXPECT_EQ(completed, 1);
    }
}

TEST(Tween, DefaultEaseIsOutQuadAndSetEaseChangesIt) {
    Scene s;
    Tween::LocalMoveX(s.t, 0, 1);
    s.t.SetLocalPosition({1, 0, 0});  // the start value is taken when the tween starts
    Scene linear;
    Tween::LocalMoveX(linear.t, 1, 1).SetEase(Ease::Linear);
    linear.t.SetLocalPosition({0, 0, 0});
    s.world.Step(15);
    linear.world.Step(15);
    // 15 frames are a quarter of the second. OutQuad gives 0.4375 there, so on the way from 1 to 0
    // the value is 0.5625.
    EXPECT_NEAR(s.t.localPosition().x, 1 - 0.4375f, 1e-4f);
    EXPECT_NEAR(linear.t.localPosition().x, 0.25f, 1e-4f);
}

TEST(Tween, RotationTakesTheShortWayRound) {
    Scene s;
    s.t.SetLocalRotation(350);
    Tween::LocalRotate(s.t, 10, 1).SetEase(Ease::Linear);
    s.world.Step(30);
    // The short way from 350 to 10 is 20 degrees through zero, so half-way is 0 or 360. The
    // remainder accepts either; the long way round would be at 180.
    EXPECT_NEAR(std::remainder(s.t.localRotation(), 360.0f), 0, 1e-3f);
    s.world.Step(30);
    // The end must be the angle asked for and not the equal 370.
    EXPECT_EQ(s.t.localRotation(), 10);
}

TEST(Tween, EndlessYoyoSwingsForeverAndStopsWhenKilled) {
    Scene s;
    s.t.SetLocalPosition({0, 0, 0});
    bool completed = false;
    Tween tween = Tween::LocalMoveX(s.t, 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    struct Sample {
        float seconds;
        float x;
    };
    // A pass takes 1 s, and every second pass runs backwards. At 10.25 s ten passes are done, so
    // it moves forward and stands at 0.25; at 11.75 s it is three quarters through a backward
    // pass, which is 0.25 as well.
    const Sample samples[] = {{0.25f, 0.25f}, {1.25f, 0.75f}, {2.5f, 0.5f}, {10.25f, 0.25f}, {11.75f, 0.25f}, {12, 0}};
    float at = 0;
    for (const Sample& sample : samples) {
        // Steps only the time since the last sample, as the scene runs on from one sample to the
        // next.
        s.world.Step(s.Frames(sample.seconds - at));
        at = sample.seconds;
        EXPECT_NEAR(s.t.localPosition().x, sample.x, 1e-3f) << "at " << sample.seconds << " s";
    }
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
    // Moves to the middle of a swing, so that a kill which jumped to either end would show.
    s.world.Step(s.Frames(0.5f));
    tween.Kill();
    const float stopped = s.t.localPosition().x;
    s.world.Step(30);
    EXPECT_EQ(s.t.localPosition().x, stopped);
    EXPECT_FALSE(completed);
    // A killed tween must also leave the system's count, not just stop moving.
    EXPECT_EQ(s.world.Service<engine::TweenSystem>().activeCount(), 0);
}

TEST(Tween, CountedLoopsEndWhereTheLastPassEnds) {
    struct Case {
        int loops;
        LoopType type;
        float endX;
    };
    // An even number of yoyo passes ends at the start and an odd number at the end value. A count
    // of 0 still plays one pass.
    const Case cases[] = {
        {3, LoopType::Restart, 1}, {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 1}, {0, LoopType::Restart, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        Scene s;
        s.t.SetLocalPosition({0, 0, 0});
        int completed = 0;
        Tween::LocalMoveX(s.t, 1, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        const int passes = std::max(c.loops, 1);
        s.world.Step(s.Frames(0.5f * passes) - 1);
        EXPECT_EQ(completed, 0);
        s.world.Step(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(s.t.localPosition().x, c.endX);
    }
}

TEST(Tween, DelayWaitsThenStartsFromTheValueAtThatMoment) {
    Scene s;
    Tween::LocalMoveX(s.t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    s.world.Step(s.Frames(0.5f) - 1);
    EXPECT_EQ(s.t.localPosition().x, 1) << "not moved during the delay";
    s.t.SetLocalPosition({2, 0, 0});
    // One frame finishes the delay and the other 30 make half of the 1 s move, from 2 to 2 + 8 / 2
    // = 6. The start value must therefore be read when the delay ends, not when the tween is made.
    s.world.Step(s.Frames(0.5f) + 1);
    EXPECT_NEAR(s.t.localPosition().x, 6, 1e-3f) << "half-way from 2 to 10";
    s.world.Step(s.Frames(0.5f));
    EXPECT_EQ(s.t.localPosition().x, 10);
}

TEST(Tween, PausedGameStopsScaledTweensButNotUnscaledOnes) {
    Scene s;
    s.t.SetLocalPosition({0, 0, 0});
    bool timerDone = false;
    // The two moves share one transform but write different axes, so one can stand still while the
    // other finishes.
    Tween::LocalMoveX(s.t, 1, 1);
    Tween::LocalMoveY(s.t, 1, 1).SetUpdate(true);
    Tween::Hold(s.t, 0.5f).OnComplete([&] { timerDone = true; });
    s.world.time().timeScale = 0;
    // 90 frames are more than any of the three needs, so what has not finished was held back by
    // the time scale.
    s.world.Step(90);
    EXPECT_EQ(s.t.localPosition().x, 0) << "scaled: stands still";
    EXPECT_EQ(s.t.localPosition().y, 1) << "unscaled: done";
    EXPECT_FALSE(timerDone);
    s.world.time().timeScale = 1;
    // The paused frames do not count: the scaled move needs its full 60 frames from here.
    s.world.Step(60);
    EXPECT_EQ(s.t.localPosition().x, 1);
    EXPECT_TRUE(timerDone);
}

TEST(Tween, DiesWithItsTargetWithoutCallingBack) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> destroy;
    };
    const Case cases[] = {
        {"object destroyed", [](Scene& s) { s.box.Destroy(); }},
        {"parent destroyed", [](Scene& s) { s.parent.Destroy(); }},
        {"scene replaced", [](Scene& s) { s.world.LoadScene("Empty"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.world.AddScene("Empty", [](World&) {});
        float fill = 0;
        bool completed = false;
        Tween move = Tween::Move(s.t, {0, 0, 0}, 1).OnComplete([&] { completed = true; });
        // The box is only the owner here; the value that changes is the local `fill`. It shows
        // that a tween ends with its owner even when it never touches it.
        Tween value = Tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1, 1, s.t);
        s.world.Step(10);
        c.destroy(s);
        // One frame is allowed for the tweens to be dropped before the value is noted. From the
        // destroy on, `s.t` and `s.box` may refer to a removed object, so nothing below reads
        // them.
        s.world.Step(1);
        const float fillAtDeath = fill;
        s.world.Step(60);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(value.IsActive());
        EXPECT_EQ(fill, fillAtDeath) << "no setter call after the target is gone";
        move.SetEase(Ease::Linear).SetLoops(2).Kill(true);  // a handle outliving its tween is harmless
        EXPECT_FALSE(completed);
    }
}

TEST(Tween, KillByTargetStopsOrCompletes) {
    Scene s;
    GameObject& other = s.world.Create("Other");
    int completed = 0;
    Tween::LocalMoveX(s.t, 5, 1).OnComplete([&] { ++completed; });
    Tween::Scale(s.t, 2, 1).OnComplete([&] { ++completed; });
    Tween kept = Tween::Scale(other.transform(), 2, 1);
    s.world.Step(10);

    // Counts only the tweens on this object. Completing puts the end values in place and runs the
    // callbacks before the call returns, which is why no step comes before the checks.
    EXPECT_EQ(Tween::Kill(s.box, true), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(s.t.localPosition().x, 5);
    EXPECT_EQ(s.t.localScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(kept.IsActive());

    Tween::LocalMoveX(s.t, 0, 1).OnComplete([&] { ++completed; });
    s.world.Step(10);
    // Killing by transform finds the same tweens as killing by object. Without the second argument
    // the value stays where it is and no callback runs.
    EXPECT_EQ(Tween::Kill(s.t), 1);
    const float x = s.t.localPosition().x;
    s.world.Step(60);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(s.t.localPosition().x, x);
}

// Completion callbacks chain tweens, as the final show does; a tween made in a
// callback starts moving on the next frame.
TEST(Tween, CompletionCallbackStartsTheNextTween) {
    Scene s;
    s.t.SetLocalPosition({0, 0, 0});
    std::vector<int> doneAtFrame;
    auto frame = [&] { return static_cast<int>(s.world.time().frameCount); };
    Tween::LocalMoveX(s.t, 1, 0.5f).OnComplete([&] {
        doneAtFrame.push_back(frame());
        Tween::LocalMoveY(s.t, 1, 0.5f).OnComplete([&] {
            doneAtFrame.push_back(frame());
            Tween::Scale(s.t, 0.5f, 0.5f).OnComplete([&] { doneAtFrame.push_back(frame()); });
        });
    });
    s.world.Step(100);
    // Each tween lasts 30 frames and the next one moves from the frame after, so the chain neither
    // loses nor gains a frame at the joints.
    EXPECT_EQ(doneAtFrame, (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(s.t.localPosition(), (Vector3{1, 1, 0}));
    EXPECT_EQ(s.t.localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST(Tween, CallbackMayKillOtherTweensAndItself) {
    Scene s;
    int firstDone = 0, secondDone = 0;
    Tween second = Tween::ScaleY(s.t, 5, 1).OnComplete([&] { ++secondDone; });
    // Declared empty first, so that the callback can capture the handle by reference and kill its
    // own tween.
    Tween first;
    first = Tween::LocalMoveX(s.t, 0, 0.5f).OnComplete([&] {
        ++firstDone;
        // Must come before the kill by target below, which completes what is still running on the
        // transform; a dead tween has no callback left to run.
        second.Kill();
        first.Kill(true);  // already complete: no second call
        Tween::Kill(s.t, true);
    });
    // Runs past the 1 s the second tween would have needed, so a late callback would be counted.
    s.world.Step(90);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_FALSE(second.IsActive());
}

TEST(Tween, BadSettingsAreLoggedAndPlayedSafely) {
    Scene s;
    engine::LogCapture log;
    bool done = false;
    // A negative duration ends on the first frame at the end value, and -5 loops must not be taken
    // for the endless -1, which would never complete.
    Tween::LocalMoveX(s.t, 7, -1).SetLoops(-5).OnComplete([&] { done = true; });
    s.world.Step(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(s.t.localPosition().x, 7);
    // Two bad settings, two lines.
    EXPECT_EQ(log.lines().size(), 2u);
}

// A panel's pop-out may run on a panel that is already hidden.
TEST(Tween, RunsOnInactiveObjects) {
    Scene s;
    // Hides the box through its parent, as a hidden panel does with its contents.
    s.parent.SetActive(false);
    bool done = false;
    Tween::Scale(s.t, 0, 0.5f).OnComplete([&] { done = true; });
    s.world.Step(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(s.t.localScale(), (Vector3{0, 0, 0}));
    // The tween ran without switching the object back on.
    EXPECT_FALSE(s.box.activeInHierarchy());
}
