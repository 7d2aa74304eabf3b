/*
 * Turns the manager's reward hook into a callback for the scene. OnEnable delays the subscription,
 * UserEnared adds it with this object as its key, and OnDisable uses that key to remove it.
 */
#include "ads/RewaredAdsEvents.h"

#include "ads/AdsManager.h"

void RewaredAdsEvents::OnEnable() { Invoke("UserEnared", 1); }

void RewaredAdsEvents::UserEnared() {
    // If no manager exists when the delay ends, no subscription is made and nothing here retries.
    if (!AdsManager::Instance) return;
    engine::Ref<RewaredAdsEvents> self(*this);
    AdsManager::Instance->OnUserEarnedReward.Add(this, [self] {
        if (self) self->OnRewardedAdsDisplayed();
    });
}

void RewaredAdsEvents::OnDisable() {
    // A delayed subscription still waiting must not land after this.
    CancelInvoke("UserEnared");
    if (AdsManager::Instance) AdsManager::Instance->OnUserEarnedReward.Remove(this);
}

void RewaredAdsEvents::OnRewardedAdsDisplayed() {
    if (onRewardedAdsDisplayed) onRewardedAdsDisplayed();
}

void RewaredAdsEvents::ShowRewaredAd() {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAds();
}

void RewaredAdsEvents::RegisterMessages(engine::MessageTable& t) {
    t.On("UserEnared", [this] { UserEnared(); });
    t.On("ShowRewaredAd", [this] { ShowRewaredAd(); });
}
