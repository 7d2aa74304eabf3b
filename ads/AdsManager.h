// The one long-lived component through which the game reaches both ad
// networks. This is the public contract the screens call; the networks behind
// it are still to come, so for now every call only says what it was asked.
#pragma once
#include "platform/core/Component.h"

class AdsManager : public engine::Component {
public:
    static engine::Ref<AdsManager> Instance;

    void Awake() override;

    // Shows a rewarded advert; a granted reward ends in
    // RewardManager::OnEndRewardedAds. Reports nothing to its caller.
    void ShowRewardedAds();
    // Shows an interstitial when one is loaded.
    void ShowInterstialAds();
    // Whether a rewarded advert could be shown now, on either network, so a
    // screen can show its no-reward panel instead of waiting for nothing.
    bool RewardedAdAvailable() const;

    void RegisterMessages(engine::MessageTable& t) override;
};
