/*
 * Runs an Animator against a stepped World and checks the pose it writes, the state it is in and
 * the messages its clip events send. Each test builds clips in code, wraps them in a controller,
 * adds an Animator to the fixture's root object and then advances game time. Curve paths are
 * relative to that object, so "" is the root itself and "Smoke" is its child. Events reach the
 * Recorder on the root, which keeps their names in order of arrival with the game time, so a test
 * can check count, order and timing.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

// Records the game time at which its messages arrive.
class Recorder : public Component {
public:
    std::vector<std::pair<std::string, double>> calls;
    std::function<void(const std::string&)> onCall;
    void RegisterMessages(MessageTable& t) override {
        // The lambda copies the pointer, which stays valid because it points at a string literal;
        // a reference to the loop variable would dangle.
        for (const char* name : {"Hit", "Done", "Stop"}) t.On(name, [this, name] { Record(name); });
        // The argument becomes part of the name, so Count sent with 7 is recorded as "Count7".
        t.OnInt("Count", [this](int v) { Record("Count" + std::to_string(v)); });
    }
    void Record(const std::string& name) {
        // The call is stored before the hook runs, so whatever the hook switches off, the message
        // that caused it is still on record.
        calls.emplace_back(name, world().time().time);
        if (onCall) onCall(name);
    }
};

AssetRef<AnimatorController> OneState(AssetRef<AnimationClip> clip, std::string name = "Main") {
    auto c = std::make_shared<AnimatorController>();
    c->layers.push_back({"Base Layer", {{std::move(name), std::move(clip)}}});
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Must stay the first member: the references below are initialised from it, in the order of
    // declaration.
    World world;
    GameObject& root = world.Create("Machine");
    GameObject& child = world.Create("Smoke", &root.transform());
    Recorder& recorder = root.Add<Recorder>();
};

TEST_F(AnimatorTest, KeyframesSetTransformActiveFlagAndSpriteAtTheirTimes) {
    auto a = PixelSprite(SolidTexture(2, 2, {255, 0, 0, 255}));
    auto b = PixelSprite(SolidTexture(2, 2, {0, 0, 255, 255}));
    child.Add<SpriteRenderer>({.sprite = a});
    auto clip = std::make_shared<AnimationClip>();
    // At 0.25 s these curves give x = 2.5, rotation 22.5 and scale 1 + 2 * 0.25 = 1.5. The flag
    // and the sprite do not blend; they hold a key's value until the next key.
    clip->Position("", {{0, {0, 0, 0}}, {1, {10, 0, 0}}})
        .Rotation("", {{0, 0}, {1, 90}})
        .Scale("Smoke", {{0, {1, 1, 1}}, {1, {3, 3, 1}}})
        .Active("Smoke", {{0, true}, {0.75f, false}})
        .SpriteKeys("Smoke", {{0, a}, {0.5f, b}});
    root.Add<Animator>({.controller = OneState(clip)});

    world.StepSeconds(0.25);
    EXPECT_NEAR(root.transform().localPosition().x, 2.5f, 1e-3f);
    EXPECT_NEAR(root.transform().localRotation(), 22.5f, 1e-3f);
    EXPECT_NEAR(child.transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(child.GetComponent<SpriteRenderer>()->sprite, a);

    // Now at 0.5 s: the second sprite key is reached, the flag's key at 0.75 s is not.
    world.StepSeconds(0.25);
    EXPECT_EQ(child.GetComponent<SpriteRenderer>()->sprite, b);
    EXPECT_TRUE(child.activeSelf());

    world.StepSeconds(0.5);
    EXPECT_FALSE(child.activeSelf());
    EXPECT_NEAR(root.transform().localPosition().x, 10, 1e-3f);

    world.StepSeconds(1);  // a clip that does not loop holds its end
    EXPECT_NEAR(root.transform().localPosition().x, 10, 1e-3f);
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimesAndEveryCycleWhenLooping) {
    auto clip = std::make_shared<AnimationClip>();
    clip->AddEvent(0, "Hit").AddEvent(0.5f, "Count", 7).AddEvent(1, "Done");
    clip->loop = true;
    root.Add<Animator>({.controller = OneState(clip)});

    // Two full cycles give three calls each, and the remaining 0.6 s gives Hit and Count7, eight
    // in all. Done at the end of a cycle comes before the Hit that opens the next.
    world.StepSeconds(2.6);
    std::vector<std::string> names;
    for (auto& [name, at] : recorder.calls) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Hit", "Count7", "Done", "Hit", "Count7", "Done", "Hit", "Count7"}));
    // Each lands in the frame that reaches its time.
    const double frame = 1.0 / 60;
    EXPECT_NEAR(recorder.calls[1].second, 0.5, frame + 1e-6);
    EXPECT_NEAR(recorder.calls[2].second, 1.0, frame + 1e-6);
    EXPECT_NEAR(recorder.calls[5].second, 2.0, frame + 1e-6);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroHoldsIt) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Position("", {{0, {0, 0, 0}}, {2, {20, 0, 0}}}).AddEvent(1, "Hit");
    auto& anim = root.Add<Animator>({.controller = OneState(clip), .speed = 0});
    world.StepSeconds(1);
    EXPECT_NEAR(root.transform().localPosition().x, 0, 1e-3f);
    EXPECT_TRUE(recorder.calls.empty());

    anim.speed = 2;
    // Half a second at speed 2 is one second of clip time: half of the way to 20, and just enough
    // to reach the event.
    world.StepSeconds(0.5);
    EXPECT_NEAR(root.transform().localPosition().x, 10, 0.2f);
    ASSERT_EQ(recorder.calls.size(), 1u);
}

TEST_F(AnimatorTest, PlayStatesFollowOnAndEnablingStartsOver) {
    auto enter = std::make_shared<AnimationClip>();
    enter->Position("", {{0, {0, -5, 0}}, {1, {0, 0, 0}}});
    auto idle = std::make_shared<AnimationClip>();
    idle->Position("", {{0, {0, 0, 0}}, {1, {0, 1, 0}}}).AddEvent(0, "Hit");
    idle->loop = true;
    auto exit = std::make_shared<AnimationClip>();
    exit->Position("", {{0, {0, 0, 0}}, {1, {0, 8, 0}}});
    auto c = std::make_shared<AnimatorController>();
    // The fourth value names the state that follows when the clip ends. Nothing leads to
    // machineExitAnim, so only Play gets there.
    c->layers.push_back({"Base Layer", {{"enter", enter, 1, "Idel"}, {"Idel", idle}, {"machineExitAnim", exit}}});
    auto& anim = root.Add<Animator>({.controller = c});

    EXPECT_EQ(anim.GetCurrentStateName(), "enter");
    // One second of enter leaves 0.5 s of Idel, hence y = 0.5.
    world.StepSeconds(1.5);
    EXPECT_EQ(anim.GetCurrentStateName(), "Idel");
    EXPECT_NEAR(root.transform().localPosition().y, 0.5f, 0.05f);
    EXPECT_EQ(recorder.calls.size(), 1u);  // the event at the start of the state that followed

    anim.Play("machineExitAnim");
    world.StepSeconds(0.5);
    EXPECT_NEAR(root.transform().localPosition().y, 4, 0.2f);

    LogCapture log;
    anim.Play("NoSuchState");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator.Play: no state 'NoSuchState'"));
    EXPECT_EQ(anim.GetCurrentStateName(), "machineExitAnim");

    // Switched off, the pose stays; the object shown again starts over.
    anim.enabled = false;
    // Had the clip run on, y would have reached 8.
    world.StepSeconds(1);
    EXPECT_NEAR(root.transform().localPosition().y, 4, 0.2f);
    // The Animator is enabled while its object is inactive, so it is the object's activation that
    // takes it back to the first state.
    root.SetActive(false);
    anim.enabled = true;
    root.SetActive(true);
    EXPECT_EQ(anim.GetCurrentStateName(), "enter");
    // One frame into enter y is about -4.9, while the pose kept so far was at 4.
    world.Step();
    EXPECT_LT(root.transform().localPosition().y, -4.5f);

    // Restart replays the current state from its beginning.
    world.StepSeconds(0.5);
    // Half a second in, y is near -2.5, so a value below -4.5 can only come from the restart.
    anim.Restart();
    world.Step();
    EXPECT_LT(root.transform().localPosition().y, -4.5f);
}

TEST_F(AnimatorTest, AnEventThatSwitchesTheAnimatorOffEndsThatStep) {
    auto clip = std::make_shared<AnimationClip>();
    clip->AddEvent(0.1f, "Stop").AddEvent(0.2f, "Hit");
    auto& anim = root.Add<Animator>({.controller = OneState(clip)});
    recorder.onCall = [&](const std::string& name) {
        if (name == "Stop") anim.enabled = false;
    };
    world.Frame(0.3f);  // one long frame passes both times
    // Hit was also due within this frame; a second call would mean the events ran on after the
    // switch-off.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].first, "Stop");
}

TEST_F(AnimatorTest, AnEventWithNoReceiverIsLogged) {
    auto clip = std::make_shared<AnimationClip>();
    clip->AddEvent(0.1f, "NobodyListens");
    root.Add<Animator>({.controller = OneState(clip)});
    // The capture has to exist before the step, since the error is logged when the event fires.
    LogCapture log;
    world.StepSeconds(0.2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage NobodyListens has no receiver!"));
}

}  // namespace
}  // namespace engine::test
