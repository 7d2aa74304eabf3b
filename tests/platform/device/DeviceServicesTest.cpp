/*
 * Checks three small device helpers: vibration, named resources and screen data. The first two are
 * services got from a World; the third is a set of static functions that read the screen values
 * the World holds. Results show up as return values, counters and captured log lines.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Handheld.h"
#include "platform/device/Resources.h"
#include "platform/device/ScreenInfo.h"
#include "platform/device/TextAsset.h"

using namespace engine;

namespace {
// A second asset type, used to ask for a resource under the wrong type.
struct OtherAsset : Asset {};
}  // namespace

TEST(HandheldTest, VibrationIsRecordedAndCuedBriefly) {
    World world;
    auto& handheld = world.Service<Handheld>();
    LogCapture log;
    EXPECT_FALSE(handheld.recentVibration());

    handheld.Vibrate();
    EXPECT_EQ(handheld.vibrationCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Handheld.Vibrate"));
    EXPECT_TRUE(handheld.recentVibration());
    // The cue is timed by world steps, so going just past kCueSeconds must end it.
    world.StepSeconds(Handheld::kCueSeconds + 0.05);
    EXPECT_FALSE(handheld.recentVibration());

    int shaken = 0;
    handheld.SetVibrator([&] { ++shaken; });
    // The line from the first Vibrate is still captured and would make the last check fail.
    log.Clear();
    handheld.Vibrate();
    EXPECT_EQ(shaken, 1);
    EXPECT_EQ(handheld.vibrationCount(), 2);
    EXPECT_FALSE(log.Contains("Handheld.Vibrate")) << "the front end's vibrator replaces the log line";
}

TEST(ResourcesTest, LoadByNameAndType) {
    World world;
    auto& resources = world.Service<Resources>();
    resources.Add("Ad ids", std::make_shared<TextAsset>("", "ids"));
    LogCapture log;

    auto text = resources.Load<TextAsset>("Ad ids");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "ids");
    EXPECT_EQ(text->name, "Ad ids");

    EXPECT_FALSE(resources.Load("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Resources.Load: no resource named \"Missing\""));

    log.Clear();
    // The name exists but holds a TextAsset, so the typed load gives null and a single warning
    // instead of a wrongly cast pointer.
    EXPECT_FALSE(resources.Load<OtherAsset>("Ad ids"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);

    resources.Remove("Ad ids");
    EXPECT_FALSE(resources.Contains("Ad ids"));
}

TEST(ScreenInfoTest, ReadsTheFrontEndsScreen) {
    World world;
    world.screen() = {1125, 2436, 458, {0, 102, 1125, 2202}, ScreenOrientation::Portrait};
    EXPECT_EQ(ScreenInfo::Width(world), 1125);
    EXPECT_EQ(ScreenInfo::Height(world), 2436);
    EXPECT_EQ(ScreenInfo::SafeArea(world), (Rect{0, 102, 1125, 2202}));
    EXPECT_TRUE(ScreenInfo::IsPortrait(world));
}
