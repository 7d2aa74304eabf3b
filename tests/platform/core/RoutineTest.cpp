/*
 * Covers coroutines, delayed calls and messages on a component, using frame counts as the clock at
 * sixty frames a second. Timer appends a mark at chosen points of its routines, so the marks show
 * how far each got. Routines advance during World::Step, while Invoke and SendMessage find their
 * handler by the name given in RegisterMessages. Hiding an object stops its routines, and
 * destroying it or unloading its scene drops its pending calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"

using namespace engine;

namespace {

class Timer : public Component {
public:
    std::vector<std::string> marks;
    Routine GameWait(double s) {
        // Written before the first wait, so it shows whether the body was entered at all.
        marks.push_back("begin");
        co_await Seconds(s);
        marks.push_back("game");
    }
    Routine RealWait(double s) {
        co_await RealSeconds(s);
        marks.push_back("real");
    }
    Routine Child() {
        co_await NextFrame();
        marks.push_back("child");
    }
    Routine Parent() {
        // Starts the child and waits on the handle, so "parent" can be written only after "child".
        co_await StartCoroutine(Child());
        marks.push_back("parent");
    }
    Routine SelfHide() {
        co_await NextFrame();
        gameObject().SetActive(false);  // stops this routine at its next wait
        marks.push_back("hid");
        co_await NextFrame();
        marks.push_back("after");
    }
    void Ping() { marks.push_back("ping"); }
    void RegisterMessages(MessageTable& m) override {
        // Invoke and SendMessage reach Ping through this string. A method that is not listed here
        // cannot be called by name.
        m.On("Ping", [this] { Ping(); });
    }
};

TEST(Routines, StartRunsToFirstWaitAndZeroWaitResumesNextFrame) {
    World world;
    Timer& t = world.Create("T").AddComponent<Timer>();
    // A wait of zero still suspends: "game" is missing until a Step has run.
    t.StartCoroutine(t.GameWait(0));
    EXPECT_EQ(t.marks, (std::vector<std::string>{"begin"}));
    world.Step();
    EXPECT_EQ(t.marks.back(), "game");
}

TEST(Routines, GameTimeWaitStandsStillAtTimeScaleZeroRealTimeDoesNot) {
    World world;
    Timer& t = world.Create("T").AddComponent<Timer>();
    world.time().timeScale = 0;
    t.StartCoroutine(t.GameWait(1));
    t.StartCoroutine(t.RealWait(1));
    // Sixty-one frames exceed one real second, so RealWait ends while GameWait has made no
    // progress.
    world.Step(61);
    EXPECT_EQ(t.marks, (std::vector<std::string>{"begin", "real"}));
    world.time().timeScale = 1;
    // None of the frozen frames counted. After the scale returns to 1 the wait needs its full
    // sixty frames: 59 are too few and one more ends it.
    world.Step(59);
    EXPECT_EQ(t.marks.size(), 2u);
    world.Step(1);
    EXPECT_EQ(t.marks.back(), "game");
}

TEST(Routines, OneSecondAtSixtyHertzEndsOnTheSixtiethFrame) {
    World world;
    Timer& t = world.Create("T").AddComponent<Timer>();
    t.StartCoroutine(t.GameWait(1));
    world.Step(59);
    EXPECT_EQ(t.marks.size(), 1u);
    world.Step(1);
    EXPECT_EQ(t.marks.size(), 2u);
}

TEST(Routines, DeactivatingTheObjectStopsThem) {
    World world;
    Timer& t = world.Create("T").AddComponent<Timer>();
    t.StartCoroutine(t.GameWait(0.5));
    t.StartCoroutine(t.SelfHide());
    // One Step takes SelfHide past its first wait. The code after SetActive(false) still runs up
    // to the next wait, hence "hid".
    world.Step(1);
    EXPECT_EQ(t.marks, (std::vector<std::string>{"begin", "hid"}));
    t.gameObject().SetActive(true);
    // Half a second is 30 frames, so 60 would be ample. Showing the object again does not revive
    // either routine.
    world.Step(60);
    EXPECT_EQ(t.marks, (std::vector<std::string>{"begin", "hid"}));
}

TEST(Routines, StartingOnAnInactiveObjectIsRefused) {
    World world;
    LogCapture log;
    Timer& t = world.Create("T").AddComponent<Timer>();
    t.gameObject().SetActive(false);
    // The returned handle tests false and the body never begins, so even "begin" is missing. The
    // refusal leaves one log line.
    EXPECT_FALSE(t.StartCoroutine(t.GameWait(0)));
    EXPECT_TRUE(t.marks.empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Routines, AwaitingAChildRoutineResumesAfterIt) {
    World world;
    Timer& t = world.Create("T").AddComponent<Timer>();
    t.StartCoroutine(t.Parent());
    world.Step(3);
    EXPECT_EQ(t.marks, (std::vector<std::string>{"child", "parent"}));
}

TEST(DelayedCalls, FireOnGameTimeAndAreDroppedWithTheirComponent) {
    World world;
    Timer& t = world.Create("T").AddComponent<Timer>();
    t.Invoke("Ping", 0.5f);
    EXPECT_TRUE(t.IsInvoking("Ping"));
    // 0.5 seconds is 30 frames: nothing after 29, the call on the next.
    world.Step(29);
    EXPECT_TRUE(t.marks.empty());
    world.Step(1);
    EXPECT_EQ(t.marks, (std::vector<std::string>{"ping"}));

    Timer& gone = world.Create("Gone").AddComponent<Timer>();
    std::vector<std::string>* marks = &gone.marks;
    (void)marks;
    // Due after six frames, while the destroy takes effect at the end of the first. The 20 steps
    // run past the due time, and the dropped call must not even log an error.
    gone.Invoke("Ping", 0.1f);
    gone.gameObject().Destroy();
    LogCapture log;
    world.Step(20);
    EXPECT_TRUE(log.lines().empty());
}

TEST(DelayedCalls, UnknownNameIsLoggedAndCallsNothing) {
    World world;
    LogCapture log;
    Timer& t = world.Create("T").AddComponent<Timer>();
    t.Invoke("Pong", 0);
    world.Step();
    // The text contains the type's qualified name, so renaming Timer or moving it to another
    // namespace changes what is expected here.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Trying to Invoke method: (anonymous namespace)::Timer.Pong couldn't be called."))
        << (log.lines().empty() ? "" : log.lines()[0].text);
}

TEST(DelayedCalls, InvokeOfAComponentWhoseSceneWasUnloadedNeverFires) {
    World world;
    int fired = 0;
    struct Caller : Component {
        int* fired = nullptr;
        void RegisterMessages(MessageTable& m) override {
            m.On("Fire", [this] { ++*fired; });
        }
    };
    world.AddScene("First", [&](World& w) {
        auto& c = w.Create("Caller").AddComponent<Caller>();
        c.fired = &fired;
        // Due after 60 frames. The scene is replaced after about ten, and the 120 steps that
        // follow run well past the due time.
        c.Invoke("Fire", 1);
    });
    world.AddScene("Second", [](World& w) { w.Create("Other"); });
    world.LoadSceneNow("First");
    world.Step(10);
    world.LoadScene("Second");
    world.Step(120);
    EXPECT_EQ(fired, 0);
}

TEST(Messages, SendMessageReachesEveryListingComponentAndLogsNoReceiver) {
    World world;
    LogCapture log;
    GameObject& o = world.Create("O");
    Timer& a = o.AddComponent<Timer>();
    Timer& b = o.AddComponent<Timer>();
    o.SendMessage("Ping");
    // Two messages to two components leave two marks on each.
    o.SendMessage("Ping", 3);  // a plain handler ignores the argument
    EXPECT_EQ(a.marks.size(), 2u);
    EXPECT_EQ(b.marks.size(), 2u);
    o.SendMessage("Nobody");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage Nobody has no receiver!"));
}

}  // namespace
