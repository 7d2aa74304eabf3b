/*
 * Holds the advertising state of the game and connects both ad networks to preferences, settings
 * and rewards. Awake loads the settings asset, OnEnable copies its identifiers and initialises the
 * networks, and Start requests the first adverts; each step relies on the one before, with
 * adsEnabled as the gate. After that, work comes from focus changes, scene messages and the
 * secondary network's callbacks. A completed rewarded advert ends in GrantReward, which passes it
 * to the RewardManager.
 */
#include "ads/AdsManager.h"

#include "ads/AdLog.h"
#include "ads/AdsIDS.h"
#include "ads/RewardManager.h"
#include "banner/BannerBgManager.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "platform/sdk/ads/SecondaryAdNetwork.h"
#include "platform/ui/Text.h"

using engine::Log::Info;

engine::Ref<AdsManager> AdsManager::Instance;

// ------------------------------------------------------------------ start-up

void AdsManager::Awake() {
    engine::ClaimLast(Instance, *this);
    BannerAdSettings::Publish(*this);
    // May be null, in which case CheckAdsRemove leaves the identifiers and adsEnabled as they are.
    adsIds = AdsIDS::Load(world());
    gameObject().DontDestroyOnLoad();
}

void AdsManager::OnEnable() {
    // Must come first: it sets adsEnabled and the secondary network's id and test flag, which are
    // read just below.
    CheckAdsRemove();
    if (!adsEnabled) return;
    engine::PrimaryAds(world()).Initialize([] {});
    // This object is the listener, so the result arrives in OnInitializationComplete or
    // OnInitializationFailed.
    engine::SecondaryAds(world()).Initialize(OrvexAdsID, OrvexTestAds, this);
}

// Refreshes the removal flag from the preferences, then copies the identifiers out of the settings
// asset. It runs at each enabling and overwrites what the fields held before.
void AdsManager::CheckAdsRemove() {
    isAdsRemove = world().Service<engine::Prefs>().GetInt(keys::REMOVE_ADS) == 1;
    // The removal flag is already up to date here, so it is right even without the asset.
    if (!adsIds) return;
    // TestAds swaps the whole primary set at once, so sample and production units are never mixed.
    // The secondary network has a single game id and is told of test mode through OrvexTestAds
    // instead.
    const AdmobIdentifiers& ids = adsIds->TestAds ? adsIds->samples : adsIds->production;
    admobAapID = ids.appId;
    // The three banner kinds share one unit, as the two interstitial kinds do below.
    admobBannerID = ids.bannerUnit;
    admobBigBannerID = ids.bannerUnit;
    admobAdeptiveBannerID = ids.bannerUnit;
    admobIntertestialID = ids.interstitialUnit;
    admobStaticIntertestialID = ids.interstitialUnit;
    admobRewadedAdId = ids.rewardedUnit;
    appOpenId = ids.appOpenUnit;
    OrvexTestAds = adsIds->TestAds;
    OrvexAdsID = adsIds->_orvexAppID();
    InterstialsAdsPlaceMentID = "Interstitial_Android";
    RewardedPlacementId = "Rewarded_Android";
    // OnShowComplete compares with this value, so it has to equal the rewarded placement that is
    // loaded and shown.
    _adUnitId = "Rewarded_Android";
    // Having the asset is what turns adverts on; its own adsEnabled switch is not consulted.
    adsEnabled = true;
    showAppOpen = adsIds->OpenApp;
}

void AdsManager::Start() {
    if (!adsEnabled) return;
    RequestInterstitial();
    // Nothing else ever loads the static interstitial first; without this its
    // show would never find an advert.
    RequestStaticInterstitial();
    // Both loads name this object as listener, so OnAdLoaded and OnAdFailedToLoad report on them.
    auto& secondary = engine::SecondaryAds(world());
    secondary.Load("Interstitial_Android", this);
    secondary.Load("Rewarded_Android", this);
}

bool AdsManager::Reachable() const { return world().Service<engine::Application>().isOnline(); }

// Passes a finished rewarded advert on to the relay. Without one the reward is logged and lost; it
// is not kept for later.
void AdsManager::GrantReward() {
    if (!RewardManager::Instance) {
        Info("A reward arrived with no reward relay awake; dropped", this);
        return;
    }
    RewardManager::Instance->OnEndRewardedAds();
}

// Stores the choice and applies it at once. The value 1 is what CheckAdsRemove compares with, so
// the flag is set again at the next enabling.
void AdsManager::RemoveAds() {
    world().Service<engine::Prefs>().SetInt(keys::REMOVE_ADS, 1);
    isAdsRemove = true;
    // Banners already on screen would otherwise stay, as the flag by itself takes nothing down.
    if (bannerView) bannerView->Destroy();
    DestorybIGBanner();
    DestorySmallBanner();
}

// ---------------------------------------------------------------- app focus

void AdsManager::OnApplicationFocus(bool focus) {
    // Losing focus is only logged; gaining it while online offers the app-open advert.
    if (!focus) {
        Info("Application lost focus", this);
        return;
    }
    if (!Reachable()) return;
    Info("Application is in focus", this);
    ShowAppOpen();
}

// ------------------------------------------ the secondary network's answers

void AdsManager::OnInitializationComplete() { Info("OrvexInterstial() OnInitializationComplete event received", this); }

void AdsManager::OnInitializationFailed(const std::string& errorKind, const std::string& message) {
    Info("Orvex Ads Initialization Failed: " + errorKind + " - " + message, this);
    Info("OrvexInterstial() OnInitializationFailed event received", this);
}

void AdsManager::OnAdLoaded(const std::string&) { Info("OrvexInterstial() OnOrvexAdsAdLoaded event received", this); }

void AdsManager::OnAdFailedToLoad(const std::string& placementId, const std::string& errorKind,
                                  const std::string& message) {
    // Two lines are logged for one failure: the first carries the details, the second names the
    // event.
    Info("Error loading Ad Unit: " + placementId + " - " + errorKind + " - " + message, this);
    Info("OrvexInterstial() OnOrvexAdsFailedToLoad event received", this);
}

void AdsManager::OnShowFailure(const std::string& placementId, const std::string& errorKind,
                               const std::string& message) {
    Info("Error showing Ad Unit " + placementId + ": " + errorKind + " - " + message, this);
    Info("OrvexInterstial() OnOrvexAdsShowFailure event received", this);
}

void AdsManager::OnShowStart(const std::string&) {}
void AdsManager::OnShowClick(const std::string&) {}

// Called for interstitials as well as rewarded adverts. Only the rewarded unit with state
// Completed earns anything, so an advert that was skipped stops at this test.
void AdsManager::OnShowComplete(const std::string& placementId, engine::ShowCompletionState state) {
    if (placementId != _adUnitId || state != engine::ShowCompletionState::Completed) return;
    Info("OrvexInterstial() OnOrvexAdsShowComplete event received", this);
    // Cleared before the reward goes out, so code run by the relay already sees the new value.
    resmueAppOpen = false;
    GrantReward();
    // Requests a replacement for the advert just used, so that the next rewarded show has one.
    engine::SecondaryAds(world()).Load(_adUnitId, this);
}

// A second route for finished adverts: it tells the OnUserEarnedReward listeners, whereas
// OnShowComplete goes through GrantReward.
void AdsManager::OnOrvexAdsDidFinish(const std::string&, ShowResult showResult) {
    if (showResult != ShowResult::Finished) return;
    Info("OrvexRewarded() OnOrvexAdsDidFinish event received", this);
    resmueAppOpen = false;
    if (OnUserEarnedReward.HasSubscribers()) OnUserEarnedReward.Invoke();
}

// Shows the rewarded placement as soon as it is reported ready and ignores other placements. The
// show is given no listener, so this object does not ask for its outcome.
void AdsManager::OnOrvexAdsReady(const std::string& placementId) {
    if (placementId != RewardedPlacementId) return;
    Info("OrvexRewarded() OnOrvexAdsReady event received", this);
    engine::SecondaryAds(world()).Show(placementId, nullptr);
}

void AdsManager::OnOrvexAdsDidError(const std::string& message) {
    Info("OrvexRewarded() OnOrvexAdsDidError event received", this);
    Info(message, this);
}

void AdsManager::OnOrvexAdsDidStart(const std::string&) {
    Info("OrvexRewarded() OnOrvexAdsDidStart event received", this);
    Info("Optional actions to take when the end - users triggers an ad", this);
}

// ---------------------------------------------------------------- plumbing

engine::AdPosition AdsManager::BannerPosition(BannerAdTypes type) const {
    // Each banner kind keeps its own position. NATIVE uses the big banner's, which
    // AdmobBigBannerAd sets before its request.
    switch (type) {
        case BannerAdTypes::BANNER: return smallBanneradPosition;
        case BannerAdTypes::ADAPTIVE: return adeptiveBanneradPosition;
        case BannerAdTypes::NATIVE: return bigBanneradPosition;
    }
    // Reached only by a value that none of the cases names; it is treated like a small banner.
    return smallBanneradPosition;
}

// The identifiers are listed among the fields, but CheckAdsRemove overwrites them whenever the
// settings asset is present, so stored values last only without it.
void AdsManager::Reflect(engine::FieldVisitor& v) {
    v.Field("isAdsRemove", isAdsRemove);
    v.Field("admobAapID", admobAapID);
    v.Field("admobBannerID", admobBannerID);
    v.Field("admobBigBannerID", admobBigBannerID);
    v.Field("admobAdeptiveBannerID", admobAdeptiveBannerID);
    v.Field("admobIntertestialID", admobIntertestialID);
    v.Field("admobStaticIntertestialID", admobStaticIntertestialID);
    v.Field("admobRewadedAdId", admobRewadedAdId);
    v.Field("appOpenId", appOpenId);
    v.Field("OrvexAdsID", OrvexAdsID);
    v.Field("InterstialsAdsPlaceMentID", InterstialsAdsPlaceMentID);
    v.Field("RewardedPlacementId", RewardedPlacementId);
    v.Field("_adUnitId", _adUnitId);
    v.Field("OrvexTestAds", OrvexTestAds);
    v.Field("adsEnabled", adsEnabled);
    v.Field("showAppOpen", showAppOpen);
    v.Field("resmueAppOpen", resmueAppOpen);
    v.Field("showAdstime", showAdstime);
    v.Field("timetoreach", timetoreach);
    v.Field("Isloadrewarded", Isloadrewarded);
    v.Field("isShowingAd", isShowingAd);
    v.Field("isloadfailsAd", isloadfailsAd);
    v.Field("HasSmartbanner", HasSmartbanner);
    v.Field("showBannerBackground", showBannerBackground);
    v.Field("bannerBGScript", bannerBGScript);
    v.Field("smallBanneradPosition", smallBanneradPosition);
    v.Field("bigBanneradPosition", bigBanneradPosition);
    v.Field("adeptiveBanneradPosition", adeptiveBanneradPosition);
}

// Scene controls call these methods by the quoted names. The spelling is part of that contract, so
// a name such as "DestorybIGBanner" must change together with the scenes that send it.
void AdsManager::RegisterMessages(engine::MessageTable& t) {
    t.On("ShowRewardedAds", [this] { ShowRewardedAds(); });
    t.On("ShowInterstialAds", [this] { ShowInterstialAds(); });
    t.On("RemoveAds", [this] { RemoveAds(); });
    t.On("TopBannerAdmob", [this] { TopBannerAdmob(); });
    t.On("TopAdeptiveBanner", [this] { TopAdeptiveBanner(); });
    t.On("Show_Big_Banner", [this] { Show_Big_Banner(); });
    t.On("DestoryBanner", [this] { DestoryBanner(); });
    t.On("DestorySmallBanner", [this] { DestorySmallBanner(); });
    t.On("DestorybIGBanner", [this] { DestorybIGBanner(); });
    t.On("TopBannerOrvex", [this] { TopBannerOrvex(); });
    t.On("DestroyBannerOrvex", [this] { DestroyBannerOrvex(); });
    t.On("ShowInterstialStaticAds", [this] { ShowInterstialStaticAds(); });
    t.On("ShowAdmobRewardAds", [this] { ShowAdmobRewardAds(); });
    t.On("ShowOrvexRewardedVideo", [this] { ShowOrvexRewardedVideo(); });
    t.On("ShowIntertitialOrvex", [this] { ShowIntertitialOrvex(); });
    t.On("ShowAppOpen", [this] { ShowAppOpen(); });
    t.On("LoadAd", [this] { LoadAd(); });
    t.On("ShowAdIfAvailable", [this] { ShowAdIfAvailable(); });
}
