/*
 * Drives a headless Automation with text commands: one line goes in through Run, one line of JSON
 * comes back, and the tests compare that answer exactly or check its shape. The scene has a button
 * whose callback counts clicks, so a command is judged both by its answer and by what it did to
 * the world. Commands within a test share that world, so their order matters: frames, log entries
 * and preferences carry over from one line to the next.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/Automation.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/AutomationScene.h"
#include "tests/support/JsonCheck.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// gtest makes a new fixture for each test, so clicks and the frame count start afresh. Members are
// destroyed in reverse order: automation goes before the world it was built on, and the temporary
// directory goes last.
struct AutomationFixture : ::testing::Test {
    testing_support::TempDir dir;
    World world;
    int clicks = 0;
    std::unique_ptr<Automation> automation;

    void SetUp() override {
        world.Service<Prefs>().Configure(dir.path());
        testing_support::BuildAutomationScene(world, [this] { ++clicks; });
        automation = std::make_unique<Automation>(world, Automation::Hooks{});
    }
    std::string Run(const std::string& line) { return automation->Execute(line); }
};

TEST_F(AutomationFixture, StepsPressesAndReads) {
    // The answer is the frame count after stepping. It stands at 1 when the first command arrives,
    // so five more frames give 6.
    EXPECT_EQ(Run("step 5"), R"j({"ok":true,"value":6})j");
    EXPECT_EQ(Run("press Canvas/Panel/YesBtn"), R"j({"ok":true,"value":[540,560]})j");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Run("active Canvas/Panel/YesBtn"), R"j({"ok":true,"value":true})j");
    EXPECT_EQ(Run("children Canvas/Panel"), R"j({"ok":true,"value":["YesBtn"]})j");
    EXPECT_EQ(Run("field Canvas/Panel/YesBtn Button.interactable"), R"j({"ok":true,"value":true})j");
    EXPECT_EQ(Run("log"), R"j({"ok":true,"value":[{"level":"info","text":"Yes pressed"}]})j");
    // Reading the log empties it: the line the click wrote came back once, and a second read finds
    // nothing.
    EXPECT_EQ(Run("log"), R"j({"ok":true,"value":[]})j");
}

TEST_F(AutomationFixture, PreferencesAndReachability) {
    EXPECT_EQ(Run("setpref CoinsEarned 200"), R"j({"ok":true})j");
    EXPECT_EQ(Run("pref CoinsEarned"), R"j({"ok":true,"value":{"exists":true,"int":200,"string":""}})j");
    EXPECT_EQ(Run("reachability none"), R"j({"ok":true})j");
}

TEST_F(AutomationFixture, MistakesAreAnswersNotCrashes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", R"j({"ok":false,"error":"empty command"})j"},
        {"fly", R"j({"ok":false,"error":"unknown command 'fly'"})j"},
        {"press Canvas/Nope", R"j({"ok":false,"error":"no object at 'Canvas/Nope'"})j"},
        {"step many", R"j({"ok":false,"error":"step needs a frame count"})j"},
        {"field Canvas/Panel/YesBtn Button",
         R"j({"ok":false,"error":"field needs Type.field, e.g. Button.interactable"})j"},
        {"field Canvas/Panel/YesBtn Slider.value", R"j({"ok":false,"error":"'Canvas/Panel/YesBtn' has no Slider"})j"},
        {"setpref Key notanumber", R"j({"ok":false,"error":"setpref needs an integer value (setprefstr for text)"})j"},
        {"reachability sometimes", R"j({"ok":false,"error":"reachability needs none, carrier or lan"})j"},
        {"autoplay", R"j({"ok":false,"error":"this build has no autoplay bot"})j"},
    };
    for (auto& [line, answer] : cases) EXPECT_EQ(Run(line), answer) << line;
}

// from_chars reads "nan" and "inf" as numbers: none may reach a duration or a
// point, where a cast to an integer or a float would be undefined.
TEST_F(AutomationFixture, NumbersThatAreNotFiniteAreRefused) {
    // 1e39 and -1e300 are finite doubles but lie beyond a float's range of about 3.4e38, so
    // testing the parsed double for infinity alone would let them through.
    const char* lines[] = {
        "seconds nan", "seconds -nan", "seconds inf",          "seconds INFINITY", "down nan 10",     "move 10 inf",
        "up -inf 3",   "down 1e39 10", "move 10 -1e300 world", "ads latency nan",  "ads latency inf",
        "touch down 0 nan 1", "tap inf 3", "swipe 1 2 3 nan",
    };
    // step 0 runs no frame and just reports the count, so the same answer before and after shows
    // that no refused line advanced the world.
    const std::string before = Run("step 0");
    for (const char* line : lines) {
        std::string answer = Run(line);
        EXPECT_EQ(answer.rfind("{\"ok\":false,\"error\":", 0), 0u) << line << " -> " << answer;
    }
    EXPECT_EQ(Run("step 0"), before) << "no frame ran";
}

// Whatever bytes come in, and whatever the game has logged or stored, every
// answer is one line of JSON that a strict reader accepts.
TEST_F(AutomationFixture, EveryAnswerIsValidJsonWhateverTheBytes) {
    Log::Info("broken \xC3 sequence and a lone \xFF");
    // Order counts: log has to answer with the broken bytes logged above, and pref name reads back
    // what setprefstr stored, a sequence beyond U+10FFFF.
    const char* lines[] = {
        "fly\xFF",
        "press \"Canvas/\xE2\x82\"",
        "exists \xED\xA0\x80",  // a surrogate: not UTF-8
        "setprefstr name \xF4\x90\x80\x80",
        "pref name",
        "log",
        "text \"\x01\x1F\x7F\"",
        "children Canvas/caf\xC3\xA9",
    };
    for (const char* line : lines) {
        std::string answer = Run(line), why;
        EXPECT_TRUE(testing_support::IsJson(answer, &why)) << line << " -> " << answer << ": " << why;
        EXPECT_EQ(answer.find('\n'), std::string::npos);
    }
    // The lone 0xFF comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(Run("fly\xFF"), "{\"ok\":false,\"error\":\"unknown command 'fly\xEF\xBF\xBD'\"}");
    EXPECT_EQ(Run("children Canvas/caf\xC3\xA9"), "{\"ok\":false,\"error\":\"no object at 'Canvas/caf\xC3\xA9'\"}")
        << "valid UTF-8 is echoed as it is";
}

// A finger presses as a finger: a tap clicks once (the finger also drives
// the mouse, and the button must not see both), a swipe that lifts off the
// button does not click, and every gesture steps its frames.
TEST_F(AutomationFixture, FingersTapSwipeAndTouch) {
    auto frame = [this] { return Run("step 0"); };
    struct Case {
        std::vector<std::string> lines;
        const char* lastAnswer;
        int clicks;
        int frames;
    };
    // A tap takes 2 frames. A swipe takes its frame count plus 2, so 5 gives 7, and the 22 without
    // a count means 20 by default. touch runs none itself, so those cases count just their two
    // step lines. The last swipe ends on the button but began off it, which is no click either.
    const Case cases[] = {
        {{"tap Canvas/Panel/YesBtn"}, R"j({"ok":true,"value":[540,560]})j", 1, 2},
        {{"tap 540 560"}, R"j({"ok":true,"value":[540,560]})j", 1, 2},
        {{"touch down 3 540 560", "step", "touch up 3 540 560", "step"}, nullptr, 1, 2},
        {{"touch down 0 540 560", "step", "touch cancel 0 540 560", "step"}, nullptr, 0, 2},
        {{"swipe 540 560 100 100 5"}, R"j({"ok":true,"value":[[540,560],[100,100]]})j", 0, 7},
        {{"swipe 100 100 540 560"}, nullptr, 0, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        const int before = clicks;
        // The number starts at character 19, right after the "value": key, and stoll stops at the
        // closing brace.
        const long long from = std::stoll(frame().substr(19));
        std::string answer;
        for (const std::string& line : c.lines) answer = Run(line);
        if (c.lastAnswer) {
            EXPECT_EQ(answer, c.lastAnswer);
        }
        EXPECT_EQ(clicks - before, c.clicks);
        EXPECT_EQ(std::stoll(frame().substr(19)) - from, c.frames);
        Run("step 2");
    }
    const std::pair<const char*, const char*> mistakes[] = {
        {"touch hover 0 1 1",
         R"j({"ok":false,"error":"touch needs down, move, up or cancel, then a finger 0..31 and X Y"})j"},
        {"touch down 32 1 1",
         R"j({"ok":false,"error":"touch needs down, move, up or cancel, then a finger 0..31 and X Y"})j"},
        {"touch down 0 1", R"j({"ok":false,"error":"touch needs X Y after the finger, numbers within a million"})j"},
        {"tap", R"j({"ok":false,"error":"tap needs an object path or X Y, numbers within a million"})j"},
        {"tap Canvas/Nope", R"j({"ok":false,"error":"no object at 'Canvas/Nope'"})j"},
        {"swipe 1 2 3", R"j({"ok":false,"error":"swipe needs X1 Y1 X2 Y2, numbers within a million"})j"},
        {"swipe 1 2 3 4 0", R"j({"ok":false,"error":"swipe needs a frame count of 1 to 3600 after the points"})j"},
    };
    for (auto& [line, answer] : mistakes) EXPECT_EQ(Run(line), answer) << line;
}

TEST_F(AutomationFixture, LinesEndingInCarriageReturnReadLikeOthers) {
    // With the carriage return left on, the count would not be a plain number and the path below
    // would name no object. Two frames take the count from 1 to 3.
    EXPECT_EQ(Run("step 2\r"), R"j({"ok":true,"value":3})j");
    EXPECT_EQ(Run("press Canvas/Panel/YesBtn\r"), R"j({"ok":true,"value":[540,560]})j");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
