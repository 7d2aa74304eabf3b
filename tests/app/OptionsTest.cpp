/*
 * Feeds argument lists to ParseOptions and checks the options or the error that come back. An
 * empty error means the whole list was accepted; otherwise it holds the exact text for the user.
 * The tests go from defaults through accepted spellings to refused input, and end with the help
 * text.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using app::ParseOptions;

namespace {

// The window is half the 1080x1920 reference on each side, while the screen size stays at the full
// reference.
TEST(Options, DefaultsAreTheWindowAtHalfReferenceSize) {
    auto r = ParseOptions({});
    ASSERT_TRUE(r.error.empty());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.windowWidth, 540);
    EXPECT_EQ(r.options.windowHeight, 960);
    EXPECT_EQ(r.options.screenWidth, 1080);
    EXPECT_EQ(r.options.dpi, 440);
}

TEST(Options, HeadlessValuesInBothSpellings) {
    // Values come either as the next argument or after '='; both forms are mixed in one list. The
    // safe area fits the given screen: 80 + 1120 = 1200, within 1280.
    auto r = ParseOptions({"--headless", "--frames", "30", "--screen=720x1280", "--dpi", "320", "--safe-area",
                           "0,80,720,1120", "--screenshot", "out.png", "--ads=nofill", "--scene", "GamePlayScene",
                           "--case", "3", "--offline", "--no-render-groups"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.dpi, 320);
    ASSERT_TRUE(o.safeArea);
    EXPECT_EQ(o.safeArea->height, 1120);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.ads, app::AdFill::NoFill);
    EXPECT_EQ(o.adsSecondary, app::AdFill::NoFill) << "one mode sets both networks";
    EXPECT_EQ(o.scene, "GamePlayScene");
    // The case is optional, so that case 0 can be told from no case given.
    EXPECT_EQ(*o.caseIndex, 3);
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(o.noRenderGroups);
    EXPECT_FALSE(ParseOptions({}).options.noRenderGroups);
}

TEST(Options, TheTwoAdNetworksCanBeSetApart) {
    // The mode before the comma is for the primary network, the one after it for the secondary.
    auto r = ParseOptions({"--ads", "nofill,unreachable"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.ads, app::AdFill::NoFill);
    EXPECT_EQ(r.options.adsSecondary, app::AdFill::Unreachable);
}

TEST(Options, TheAdCapIsAMinuteUnlessSetAndZeroTurnsItOff) {
    // Zero is a valid value that means no cap, so it must not be mistaken for a missing setting.
    EXPECT_EQ(ParseOptions({}).options.adsCapSeconds, 60);
    EXPECT_EQ(ParseOptions({"--ads-cap", "0"}).options.adsCapSeconds, 0);
    EXPECT_EQ(ParseOptions({"--ads-cap=90"}).options.adsCapSeconds, 90);
}

TEST(Options, BadInputGivesAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // Each row pins one complete message. A missing value and an unreadable one give the same
    // text, as the two --frames rows show. Zero is no count, 2x2 is well formed but still refused,
    // and "fill," fails for its empty second mode. The safe area is checked after the whole list
    // is read: 0,80,1080,1760 comes before --screen 720x1280 and is still measured against it.
    // Without --headless the window counts as the screen, so a height of 961 fails against 960.
    // Dates must exist, which rules out 30 February and hour 24.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a count of frames, e.g. --frames 120"},
        {{"--slowest-frames", "0"}, "--slowest-frames needs a count of frames, e.g. --slowest-frames 50"},
        {{"--frames", "ten"}, "--frames needs a count of frames, e.g. --frames 120"},
        {{"--size", "540by960"}, "--size needs WIDTHxHEIGHT, e.g. --size 540x960"},
        {{"--screen", "2x2"}, "--screen needs WIDTHxHEIGHT, e.g. --screen 1080x1920"},
        {{"--safe-area", "0,0,10"}, "--safe-area needs X,Y,W,H in pixels, e.g. --safe-area 0,80,1080,1760"},
        {{"--ads", "maybe"},
         "--ads needs fill, nofill, fail or unreachable, or PRIMARY,SECONDARY (e.g. nofill,fill) (got 'maybe')"},
        {{"--ads", "fill,"},
         "--ads needs fill, nofill, fail or unreachable, or PRIMARY,SECONDARY (e.g. nofill,fill) (got 'fill,')"},
        {{"--ads-cap", "-5"}, "--ads-cap needs a number of seconds from 0 (no cap) to 86400, e.g. --ads-cap 60"},
        {{"--ads-cap", "soon"}, "--ads-cap needs a number of seconds from 0 (no cap) to 86400, e.g. --ads-cap 60"},
        {{"--autoplay"}, "--autoplay runs only with --headless"},
        {{"--headless", "--finger"}, "--finger is for --autoplay or --automation"},
        {{"--wobble"}, "unknown option '--wobble'"},
        {{"--headless", "--safe-area", "0,0,1081,1920"}, "--safe-area 0,0,1081,1920 does not fit the 1080x1920 screen"},
        {{"--headless", "--safe-area", "0,80,1080,1760", "--screen", "720x1280"},
         "--safe-area 0,80,1080,1760 does not fit the 720x1280 screen"},
        {{"--safe-area", "0,0,540,961"}, "--safe-area 0,0,540,961 does not fit the 540x960 screen"},
        {{"--headless", "--safe-area", "10,10,0,100"}, "--safe-area 10,10,0,100 does not fit the 1080x1920 screen"},
        {{"--clock", "garbage"}, "--clock needs a local time like 2026-12-23T10:00:00 (got 'garbage')"},
        {{"--clock", "2026-02-30T10:00:00"},
         "--clock needs a local time like 2026-12-23T10:00:00 (got '2026-02-30T10:00:00')"},
        {{"--clock=2026-12-23T24:00:00"},
         "--clock needs a local time like 2026-12-23T10:00:00 (got '2026-12-23T24:00:00')"},
    };
    // main() prints the message with the usage and exits with code 2.
    for (const auto& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.expected);
}

TEST(Options, SafeAreaAndClockThatFitAreTaken) {
    // The limits count as fitting: the area covers the whole screen, and 29 February exists in
    // 2028. A fraction of a second and a UTC offset are accepted, and the clock is kept as the
    // text that was typed.
    auto r = ParseOptions({"--headless", "--screen", "720x1280", "--safe-area", "0,0,720,1280", "--clock",
                           "2028-02-29T23:59:59.5+05:30"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.clock, "2028-02-29T23:59:59.5+05:30");
}

TEST(Options, TheHelpGivesTheCatalogueRangeOfCases) {
    // The literal includes the column spacing and the highest case number, so it has to follow
    // when either changes in the help.
    EXPECT_NE(app::Usage().find("--case N              the case to decorate (0 to 11) with --scene GamePlayScene"),
              std::string::npos)
        << app::Usage();
}

}  // namespace
