/*
 * Checks the app-level service: which links it opens, its network state, its focus and pause
 * events and its quit request. The tests get the service from a World and play the front end's
 * part, setting state or giving it an opener callback. The results are read back from the service,
 * from captured log lines, or from probe components in the same World.
 */
#include "platform/device/Application.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// Keeps both hooks in one list, so a test can check the order of focus and pause calls as well as
// their number.
struct FocusProbe : Component {
    std::vector<std::string> calls;
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

}  // namespace

TEST(ApplicationTest, OnlyHttpHttpsAndMarketLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=com.pc.atelier", true},
        {"http://example.com", true},
        {"HTTPS://example.com/x", true},
        {"market://details?id=com.pc.atelier", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https:///nohost", false},
        {"https:", false},
        {"market:", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"-https://example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::IsOpenableUrl(c.url), c.opens) << c.url;
}

TEST(ApplicationTest, OpenURLRecordsAcceptedLinksAndWarnsOnRefusedOnes) {
    World world;
    auto& app = world.Service<Application>();
    LogCapture log;

    // No opener is set yet, so accepting the link is enough to return true and record it.
    EXPECT_TRUE(app.OpenURL("market://details?id=a.b"));
    EXPECT_FALSE(app.OpenURL("file:///tmp/x"));
    EXPECT_EQ(app.openedUrls(), std::vector<std::string>{"market://details?id=a.b"});
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Application.OpenURL: refused \"file:///tmp/x\" (only http, https and market links are opened)"));

    // With the front end's opener, the opener gets the link and its failure is reported.
    std::vector<std::string> given;
    app.SetUrlOpener([&](const std::string& url) {
        given.push_back(url);
        return false;
    });
    // The link passes the scheme check and reaches the opener, so this false is the opener's own
    // result.
    EXPECT_FALSE(app.OpenURL("https://example.com"));
    EXPECT_EQ(given, std::vector<std::string>{"https://example.com"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Application.OpenURL: the system could not open https://example.com"));
}

TEST(ApplicationTest, ReachabilityIsSettableAndBothNetworksCountAsOnline) {
    World world;
    auto& app = world.Service<Application>();
    // A new service starts out online.
    EXPECT_TRUE(app.isOnline());
    const std::pair<NetworkReachability, bool> cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (auto [r, online] : cases) {
        app.SetInternetReachability(r);
        EXPECT_EQ(app.internetReachability(), r);
        EXPECT_EQ(app.isOnline(), online) << ToString(r);
    }
}

TEST(ApplicationTest, FocusAndPauseChangesReachActiveComponentsOnce) {
    World world;
    auto& app = world.Service<Application>();
    auto& probe = world.Create("Probe").AddComponent<FocusProbe>();
    auto& hidden = world.Create("Hidden").AddComponent<FocusProbe>();
    hidden.gameObject().SetActive(false);

    // The service starts focused and not paused, so this first call is a real change and sends
    // "blur".
    app.SetFocus(false);
    app.SetFocus(false);  // no change, nothing sent
    app.SetPause(true);
    app.SetPause(false);
    app.SetFocus(true);

    EXPECT_EQ(probe.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(hidden.calls.empty());
    EXPECT_TRUE(app.isFocused());
    EXPECT_FALSE(app.isPaused());
}

TEST(ApplicationTest, QuitIsRecordedForTheFrontEnd) {
    World world;
    auto& app = world.Service<Application>();
    LogCapture log;
    EXPECT_FALSE(app.quitRequested());
    app.Quit();
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
    // The second Quit leaves the flag set and logs nothing more.
    EXPECT_EQ(log.Count("Application.Quit requested"), 1);
}
