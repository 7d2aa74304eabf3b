// The secondary network's own script (despite its name): it initialises the
// network again with its own settings, loads and shows the interstitial and
// rewarded placements for the manager's interstitial fall-back and for scene
// controls, toggles the banner, and listens for its own calls.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ads/AdEvent.h"
#include "platform/core/Component.h"
#include "platform/sdk/ads/SecondaryAdNetwork.h"

class AdMobScript : public engine::Component,
                    public engine::SecondaryInitializationListener,
                    public engine::SecondaryLoadListener,
                    public engine::SecondaryShowListener {
public:
    using DebugEvent = std::function<void(const std::string& message)>;

    static engine::Ref<AdMobScript> Instance;
    // Every DebugLog message; nothing in the game subscribes.
    static std::vector<DebugEvent> OnDebugLog;

    bool testMode = false;
    AdEvent OnUserEarnedReward;  // not invoked

    void Awake() override;
    void Start() override;

    void Initialize();
    void LoadNonRewardedAd();
    void LoadRewardedAd();
    void ShowIntertitialOrvex();
    void ShowRewardedAd();
    void ShowOrvexRewardedVideo();
    void ToggleBanner();
    void OnGameIDFieldChanged(const std::string& newInput);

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

    const std::string& gameId() const { return GAME_ID; }

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void DebugLog(const std::string& msg);
    void LookUpIdentifiers();

    std::string GAME_ID;
    std::string BANNER_PLACEMENT = "Banner_Android";
    std::string VIDEO_PLACEMENT = "Interstitial_Android";
    std::string REWARDED_VIDEO_PLACEMENT = "Rewarded_Android";
    std::string _adUnitId;
    bool showBanner = false;
};
