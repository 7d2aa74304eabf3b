#include "ads/AdsManager.h"

#include "platform/core/Log.h"

engine::Ref<AdsManager> AdsManager::Instance;

void AdsManager::Awake() { engine::ClaimLast(Instance, *this); }

void AdsManager::ShowRewardedAds() { engine::Log::Info("AdsManager: no ad network yet; rewarded advert not shown", this); }

void AdsManager::ShowInterstialAds() { engine::Log::Info("AdsManager: no ad network yet; interstitial not shown", this); }

bool AdsManager::RewardedAdAvailable() const { return false; }

void AdsManager::RegisterMessages(engine::MessageTable& t) {
    t.On("ShowRewardedAds", [this] { ShowRewardedAds(); });
    t.On("ShowInterstialAds", [this] { ShowInterstialAds(); });
}
