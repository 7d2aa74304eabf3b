/*
 * Runs a rewarded-advert request through three checks in order (connection, both managers present,
 * advert available) and returns at the first that fails, so offline wins over a missing manager.
 */
#include "economy/RewardedAdRequest.h"

#include "ads/AdsManager.h"
#include "ads/RewardManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"

namespace rewarded {

Answer Ask(engine::World& world, int rewardId, const engine::Object* asker) {
    if (!world.Service<engine::Application>().isOnline()) {
        engine::Log::Info("No Internet Panel", asker);
        return Answer::NoInternet;
    }
    AdsManager* ads = AdsManager::Instance.get();
    RewardManager* relay = RewardManager::Instance.get();
    if (!ads || !relay) {
        // With both missing, only the AdsManager is named in the log.
        engine::Log::Error(ads ? "No RewardManager to hand a reward to" : "No AdsManager to show a rewarded advert",
                           asker);
        return Answer::NoAdvert;
    }
    if (!ads->RewardedAdAvailable()) {
        engine::Log::Info("No rewarded advert can be shown now", asker);
        // So that a later press finds one (the networks may have recovered).
        ads->LoadRewardedAds();
        return Answer::NoAdvert;
    }
    // Written before the show call, so the identifier is in place whatever that call sets off; a
    // refused request leaves the previous one.
    relay->_ID = rewardId;
    ads->ShowRewardedAds();
    return Answer::Asked;
}

}  // namespace rewarded
