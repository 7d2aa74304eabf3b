/*
 * Drives the secondary ad network with its own set of identifiers and acts as the listener for the
 * calls it makes. Awake requests an interstitial and settles the identifiers, then Start
 * initialises the network with them and loads the rewarded unit. Shows are started by other code
 * or by scene messages, and the network answers through the On... methods, which mostly just log.
 * OnShowComplete is the one with consequences: it passes a finished rewarded advert to the
 * RewardManager and loads the next one.
 */
#include "ads/AdMobScript.h"

#include "ads/AdLog.h"
#include "ads/AdsIDS.h"
#include "ads/AdsManager.h"
#include "ads/RewardManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"

using engine::Log::Info;

engine::Ref<AdMobScript> AdMobScript::Instance;
std::vector<AdMobScript::DebugEvent> AdMobScript::OnDebugLog;

namespace {
std::string Fmt(const std::string& f, const std::vector<std::string>& a) { return adlog::Format(f, a); }
}  // namespace

// The object outlives scene changes, so the identifiers settled here stay in use for later scenes.
void AdMobScript::Awake() {
    gameObject().DontDestroyOnLoad();
    LoadNonRewardedAd();
    _adUnitId = REWARDED_VIDEO_PLACEMENT;
    LookUpIdentifiers();
}

// Takes the identifiers from the settings asset that is already enabled, and otherwise loads it.
// AdsIDS::instance is a weak pointer, so it has to be locked first, and the shared pointer keeps
// the asset alive while the four strings are copied.
void AdMobScript::LookUpIdentifiers() {
    std::shared_ptr<AdsIDS> found = AdsIDS::instance.lock();
    // Kept apart because found is reassigned below; it tells the last log line whether the asset
    // had to be loaded here.
    bool direct = !found;
    if (found) {
        Info("AdsIDS.instance Has Been Found", this);
    } else {
        Info("AdsIDS.instance cannot be found", this);
        found = AdsIDS::Load(world());
        // Without the asset the script keeps its own names and game id.
        if (!found) return;
    }
    GAME_ID = found->_orvexAppID();
    VIDEO_PLACEMENT = found->_orvexInterstialPlaceMentID();
    REWARDED_VIDEO_PLACEMENT = found->_orvexRewardedPlacementID();
    BANNER_PLACEMENT = found->_orvexplacementIdBannerID();
    if (direct) Info("AdsIDS.instance Has Been Re Assigned and Managed Successfully", this);
}

void AdMobScript::Start() {
    Initialize();
    engine::ClaimLast(Instance, *this);
}

// Also reachable as a message, so a game id typed in through OnGameIDFieldChanged takes effect the
// next time this runs.
void AdMobScript::Initialize() {
    auto& network = engine::SecondaryAds(world());
    if (network.isSupported())
        DebugLog(world().Service<engine::Application>().platformName + " supported by Advertisement");
    // Passing this script as listener brings the outcome back to OnInitializationComplete or
    // OnInitializationFailed.
    network.Initialize(GAME_ID, testMode, this);
    network.Load(_adUnitId, this);
}

void AdMobScript::LoadNonRewardedAd() { engine::SecondaryAds(world()).Load(VIDEO_PLACEMENT, this); }
void AdMobScript::LoadRewardedAd() { engine::SecondaryAds(world()).Load(REWARDED_VIDEO_PLACEMENT, this); }

void AdMobScript::ShowIntertitialOrvex() {
    engine::SecondaryAds(world()).Show(VIDEO_PLACEMENT, this);
    // Asks for the next interstitial straight away, so that a later call has one to show.
    LoadNonRewardedAd();
}

void AdMobScript::ShowRewardedAd() { engine::SecondaryAds(world()).Show(REWARDED_VIDEO_PLACEMENT, this); }
// Hands over no listener, unlike ShowRewardedAd, which passes this script so that OnShowComplete
// can relay the reward.
void AdMobScript::ShowOrvexRewardedVideo() { engine::SecondaryAds(world()).Show(REWARDED_VIDEO_PLACEMENT, nullptr); }

void AdMobScript::ToggleBanner() {
    auto& network = engine::SecondaryAds(world());
    // The old state is kept because the flag is flipped before the network is called.
    bool wasShowing = showBanner;
    showBanner = !showBanner;
    if (wasShowing) network.HideBanner();
    else
        network.ShowBanner(BANNER_PLACEMENT);
}

void AdMobScript::OnGameIDFieldChanged(const std::string& newInput) { GAME_ID = newInput; }

void AdMobScript::DebugLog(const std::string& msg) {
    // Iterates over a copy, so a listener may add or remove entries in OnDebugLog while it runs
    // without invalidating the loop.
    auto listeners = OnDebugLog;
    for (auto& l : listeners)
        if (l) l(msg);
    Info(msg, this);
}

void AdMobScript::OnInitializationComplete() { DebugLog("Init Success"); }

void AdMobScript::OnInitializationFailed(const std::string& errorKind, const std::string& message) {
    DebugLog(Fmt("Init Failed: [{0}]: {1}", {errorKind, message}));
}

void AdMobScript::OnAdLoaded(const std::string& placementId) { DebugLog("Load Success: " + placementId); }

void AdMobScript::OnAdFailedToLoad(const std::string& placementId, const std::string& errorKind,
                                   const std::string& message) {
    // The indexes follow the argument list, not the parameter order: kind "TIMEOUT", placement
    // "Rewarded_Android" and message "slow" give "Load Failed: [TIMEOUT:Rewarded_Android] slow".
    DebugLog(Fmt("Load Failed: [{0}:{1}] {2}", {errorKind, placementId, message}));
}

void AdMobScript::OnShowFailure(const std::string&, const std::string& errorKind, const std::string& message) {
    DebugLog(Fmt("OnOrvexAdsShowFailure: [{0}]: {1}", {errorKind, message}));
}

void AdMobScript::OnShowStart(const std::string& placementId) { DebugLog("OnOrvexAdsShowStart: " + placementId); }
void AdMobScript::OnShowClick(const std::string& placementId) { DebugLog("OnOrvexAdsShowClick: " + placementId); }

void AdMobScript::OnShowComplete(const std::string& placementId, engine::ShowCompletionState state) {
    // Interstitials arrive here too, since they are shown with the same listener. Only the
    // rewarded unit, watched to the end, goes on; otherwise there is neither a reward nor a
    // reload.
    if (placementId != _adUnitId || state != engine::ShowCompletionState::Completed) return;
    Info("Orvex Ads Rewarded Ad Completed", this);
    if (AdsManager::Instance) AdsManager::Instance->resmueAppOpen = false;
    if (RewardManager::Instance) RewardManager::Instance->OnEndRewardedAds();
    else
        Info("A reward arrived with no reward relay awake; dropped", this);
    // Runs whether or not a reward relay was there, so the next rewarded advert is requested
    // either way.
    engine::SecondaryAds(world()).Load(_adUnitId, this);
}

void AdMobScript::Reflect(engine::FieldVisitor& v) {
    v.Field("GAME_ID", GAME_ID);
    v.Field("BANNER_PLACEMENT", BANNER_PLACEMENT);
    v.Field("VIDEO_PLACEMENT", VIDEO_PLACEMENT);
    v.Field("REWARDED_VIDEO_PLACEMENT", REWARDED_VIDEO_PLACEMENT);
    v.Field("_adUnitId", _adUnitId);
    v.Field("testMode", testMode);
    v.Field("showBanner", showBanner);
}

// The strings are the names by which scene controls reach these methods, so renaming one means
// changing the scenes that send it. Only calls without arguments are listed.
void AdMobScript::RegisterMessages(engine::MessageTable& t) {
    t.On("Initialize", [this] { Initialize(); });
    t.On("LoadNonRewardedAd", [this] { LoadNonRewardedAd(); });
    t.On("LoadRewardedAd", [this] { LoadRewardedAd(); });
    t.On("ShowIntertitialOrvex", [this] { ShowIntertitialOrvex(); });
    t.On("ShowRewardedAd", [this] { ShowRewardedAd(); });
    t.On("ShowOrvexRewardedVideo", [this] { ShowOrvexRewardedVideo(); });
    t.On("ToggleBanner", [this] { ToggleBanner(); });
}
