// The event-style reward relay: one second after it is enabled it joins the
// ad manager's OnUserEarnedReward hook and raises onRewardedAdsDisplayed for
// each call, until it is disabled. The rewarded adverts the game shows reach
// the screens through RewardManager instead; this hook fires only for the
// secondary network's older finish notification.
#pragma once
#include <functional>

#include "platform/core/Component.h"

class RewaredAdsEvents : public engine::Component {
public:
    std::function<void()> onRewardedAdsDisplayed;  // wired by the scene

    void OnEnable() override;
    void OnDisable() override;
    void ShowRewaredAd();

    void RegisterMessages(engine::MessageTable& t) override;

protected:
    void OnRewardedAdsDisplayed();

private:
    void UserEnared();
};
