/*
 * Checks the text form of the advert ids, first by parsing it directly and then by registering it
 * as the asset the manager loads. The faulty cases each change one thing in a sound text and
 * expect an error naming the place, with adverts left off. The expected line numbers depend on the
 * exact layout of the sound text, so adding or removing a line there means updating them.
 */
#include "ads/AdsIDSText.h"

#include <gtest/gtest.h>

#include "platform/device/TextAsset.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using ads_test::AdsFixture;

namespace {

// A sound text with every key, comments, blank lines and loose spacing.
const std::string kGood = R"(# comment
adsEnabled = false
TestAds=false
OpenApp   =   true
AdmobSingelInterstialRequest = true

appId = acct-1~1111111111
bannerUnit = acct-1/2222222222
interstitialUnit = acct-1/3333333333
rewardedUnit = acct-1/4444444444
appOpenUnit = acct-1/5555555555
sampleAppId = sample_0~0000000000
sampleBannerUnit = sample_0/0000000001
sampleInterstitialUnit = sample_0/0000000002
sampleRewardedUnit = sample_0/0000000003
sampleAppOpenUnit = sample_0/0000000004
orvexGameId = 7654321
)";

// Matches only at error level, so the same words logged as a warning would not satisfy the test.
bool LoggedError(const LogCapture& log, const std::string& part) {
    for (const LogLine& line : log.lines())
        if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
}

// Changes the first occurrence only. The searched text must be present: otherwise find returns
// npos and replace throws std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace

TEST_F(AdsFixture, TheAssetsTextIsReadIntoTheManager) {
    auto ids = ParseAdsIDS(kGood);
    ASSERT_NE(ids, nullptr);
    EXPECT_FALSE(ids->adsEnabled);
    EXPECT_FALSE(ids->TestAds);
    EXPECT_TRUE(ids->OpenApp);
    EXPECT_TRUE(ids->AdmobSingelInterstialRequest);
    EXPECT_EQ(ids->production.appId, "acct-1~1111111111");
    EXPECT_EQ(ids->production.appOpenUnit, "acct-1/5555555555");
    EXPECT_EQ(ids->samples.rewardedUnit, "sample_0/0000000003");
    EXPECT_EQ(ids->orvexGameId, "7654321");

    // Registered as text, it runs adverts with its production units.
    Start(std::make_shared<TextAsset>("Ad ids", kGood));
    // The text says adsEnabled = false, yet the manager ends up enabled: the flag in the asset
    // does not decide the manager's own.
    EXPECT_TRUE(manager->adsEnabled);
    // With TestAds=false the production unit is expected; the sample unit has a different prefix,
    // so a mix-up would show.
    EXPECT_EQ(manager->admobRewadedAdId, "acct-1/4444444444");
    EXPECT_EQ(script->gameId(), "7654321");
    EXPECT_FALSE(primary().loads.empty());
}

TEST_F(AdsFixture, AFaultyTextLeavesAdvertsDisabledAndSaysWhere) {
    struct Case {
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {kGood + "bannerSize = 320\n", "Ad ids: line 18: unknown key \"bannerSize\""},
        {Replace(kGood, "rewardedUnit = acct-1/4444444444\n", ""),
         "Ad ids: missing key \"rewardedUnit\" (none of the 16 lines sets it)"},
        {Replace(kGood, "TestAds=false", "TestAds=yes"), "Ad ids: line 3: \"TestAds\" must be true or false"},
        {Replace(kGood, "acct-1~1111111111", "acct-1/1111111111"), "Ad ids: line 7: \"appId\" must be"},
        {Replace(kGood, "acct-1/2222222222", "acct-1/222"), "Ad ids: line 8: \"bannerUnit\" must be"},
        {Replace(kGood, "acct-1/3333333333", "/3333333333"), "Ad ids: line 9: \"interstitialUnit\" must be"},
        {Replace(kGood, "7654321", "765432a"), "Ad ids: line 17: \"orvexGameId\" must be seven digits"},
        {kGood + "OpenApp = false\n", "Ad ids: line 18: \"OpenApp\" already set on line 4"},
        {kGood + "just words\n", "Ad ids: line 18: expected `key = value`"},
        {"", "Ad ids: missing key \"appId\" (none of the 0 lines sets it)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCapture l;
        // Each case gets its own world and log, so a message from an earlier case cannot satisfy a
        // later one. The fixture supplies only the preferences directory here.
        World w;
        w.Service<Prefs>().Configure(dir.path());
        w.Service<Resources>().Add(AdsIDS::databaseName, std::make_shared<TextAsset>("Ad ids", c.text));
        auto& m = w.Create("AdsManager").AddComponent<AdsManager>();
        w.StepSeconds(1);
        EXPECT_TRUE(LoggedError(l, c.logged));
        EXPECT_TRUE(l.Contains("Ad ids: the asset is not usable; adverts stay disabled"));
        EXPECT_FALSE(m.adsEnabled);
        // Beyond the flag, this shows that the primary network was not even initialised.
        EXPECT_TRUE(w.Service<AdSimulator>().record(AdNetworkId::Primary).initialisations.empty());
    }
}
