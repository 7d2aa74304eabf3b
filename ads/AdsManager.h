// The one long-lived component through which the game reaches both ad
// networks: start-up from the "Ad ids" asset, banners, interstitials,
// rewarded adverts with their fall-back to the secondary network, app-open
// adverts on focus, and the secondary network's listener callbacks.
// Its sources are split by area: AdsManager.cpp (start-up, focus, the
// secondary listener), AdsManagerBanners.cpp, AdsManagerFullScreen.cpp.
#pragma once
#include <memory>
#include <string>

#include "ads/AdEvent.h"
#include "banner/BannerAdSettings.h"
#include "platform/core/Component.h"
#include "platform/sdk/ads/AdTypes.h"
#include "platform/sdk/ads/SecondaryAdNetwork.h"

namespace engine {
class BannerView;
class FullScreenAd;
class Text;
}  // namespace engine

class AdsIDS;
class BannerBgManager;

class AdsManager : public engine::Component,
                   public engine::SecondaryInitializationListener,
                   public engine::SecondaryLoadListener,
                   public engine::SecondaryShowListener,
                   public BannerAdSettings {
public:
    using BannerAdTypes = ::BannerAdTypes;
    // The secondary network's older result kinds.
    enum class ShowResult { Failed, Skipped, Finished };

    static engine::Ref<AdsManager> Instance;

    bool isAdsRemove = false;
    std::string admobAapID;
    std::string admobBannerID;
    std::string admobBigBannerID;
    std::string admobAdeptiveBannerID;
    std::string admobIntertestialID;
    std::string admobStaticIntertestialID;
    std::string admobRewadedAdId;
    std::string appOpenId;
    std::string OrvexAdsID;
    std::string InterstialsAdsPlaceMentID;
    std::string RewardedPlacementId;
    std::string _adUnitId;
    bool OrvexTestAds = false;
    bool adsEnabled = false;
    bool showAppOpen = false;
    bool resmueAppOpen = false;  // the app-open arming flag
    std::shared_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::BannerView> bigbannerview;
    std::shared_ptr<engine::FullScreenAd> interstitial;
    std::shared_ptr<engine::FullScreenAd> staticinterstitial;
    std::shared_ptr<engine::FullScreenAd> AdmobRewardVideo;
    engine::Ref<engine::Text> showAdstime;  // not used
    float timetoreach = 0;                  // not used
    bool Isloadrewarded = true;
    bool isShowingAd = false;
    bool isloadfailsAd = false;  // not used
    std::shared_ptr<AdsIDS> adsIds;
    std::shared_ptr<engine::FullScreenAd> ad;  // the loaded app-open advert
    bool HasSmartbanner = false;
    bool showBannerBackground = false;
    engine::Ref<BannerBgManager> bannerBGScript;
    engine::AdPosition smallBanneradPosition = engine::AdPosition::Top;
    engine::AdPosition bigBanneradPosition = engine::AdPosition::Top;
    engine::AdPosition adeptiveBanneradPosition = engine::AdPosition::Top;
    AdEvent OnUserEarnedReward;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

    // --- Called by the rest of the game
    // Shows a rewarded advert; a granted reward ends in
    // RewardManager::OnEndRewardedAds. Reports nothing to its caller.
    void ShowRewardedAds();
    // Shows an interstitial when one is loaded.
    void ShowInterstialAds();
    // Whether a rewarded advert could be shown now, on either network, so a
    // screen can show its no-reward panel instead of waiting for nothing.
    bool RewardedAdAvailable() const;
    // Starts the primary rewarded load that ShowRewardedAds would, and shows
    // nothing: for a screen that found no advert available. Only a
    // ShowRewardedAds call loads one otherwise, so without this a screen that
    // stops asking after a failure would never see an advert again.
    void LoadRewardedAds();

    // --- For scene controls and animation events
    void RemoveAds();
    void RequestBanner(engine::AdSize size, engine::AdPosition position);
    void TopBannerAdmob();
    void TopAdeptiveBanner();
    void Show_Big_Banner();
    void DestoryBanner();
    void DestorySmallBanner();
    void DestorybIGBanner();
    void TopBannerOrvex();
    void DestroyBannerOrvex();
    void ShowInterstialStaticAds();
    void ShowAdmobRewardAds();
    void ShowOrvexRewardedVideo();
    void ShowIntertitialOrvex();
    void ShowAppOpen();
    void LoadAd();
    void ShowAdIfAvailable();

    // Handlers attached to nothing, kept for scene wiring.
    void HandleOnAdLeavingApplicationBanner();
    void HandleOnAdLeavingApplication();
    void HandleOnAdLeavingApplicationStatic();
    void HandleRewardedAdFailedToLoad(const std::string& message);

    // The secondary network's older listener style; nothing registers for it.
    void OnOrvexAdsDidFinish(const std::string& placementId, ShowResult showResult);
    void OnOrvexAdsReady(const std::string& placementId);
    void OnOrvexAdsDidError(const std::string& message);
    void OnOrvexAdsDidStart(const std::string& placementId);

    // --- The secondary network's callbacks for the manager's own calls
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& errorKind, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, const std::string& errorKind,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, const std::string& errorKind,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, engine::ShowCompletionState state) override;

    // --- What the banner backdrop reads
    bool BannerHasSmartbanner() const override { return HasSmartbanner; }
    bool BannerShowBackground() const override { return showBannerBackground; }
    engine::AdPosition BannerPosition(BannerAdTypes type) const override;

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

    // A second rewarded request within this many real seconds of one that
    // started showing is taken for a double tap and ignored.
    static constexpr double kRewardedDoubleTapSeconds = 0.5;

private:
    void CheckAdsRemove();
    bool Reachable() const;
    void GrantReward();

    // Banners
    void RequestAdeptiveBanner();
    void AttachStandardBannerHandlers(engine::BannerView& view);
    void AttachAdaptiveBannerHandlers(engine::BannerView& view);

    // Full-screen adverts
    void RequestInterstitial();
    void RequestStaticInterstitial();
    void RequestRewardedVideo();
    void AttachInterstitialHandlers(engine::FullScreenAd& advert);
    void AttachStaticInterstitialHandlers(engine::FullScreenAd& advert);
    void AttachRewardedHandlers(engine::FullScreenAd& advert);
    void MainAdmob();
    void StaticMainAdmob();
    engine::Routine WaitForAd(int choice);
    engine::Routine WaitforRewardAds();
    engine::Routine waitForFeature();

    // Wraps a handler for the networks: it runs only while this manager lives.
    template <class F>
    auto WhileAlive(F f) {
        engine::Ref<AdsManager> self(*this);
        return [self, f](auto&&... args) {
            if (self) f(*self, std::forward<decltype(args)>(args)...);
        };
    }

    double lastRewardedSequenceAt_ = -1e9;
    int rewardedLoadsInFlight_ = 0;  // LoadRewardedAds starts none while one is under way
};
