/*
 * Listens for claims on the shared calendar while enabled, looks the prize up by its day and adds
 * its amount to the total in the preferences, so 120 stored and 50 claimed become 170.
 */
#include "economy/IntegrationDailyRewards.h"

#include "economy/DailyRewards.h"
#include "flow/keys/PrefKeys.h"
#include "platform/prefs/Prefs.h"

void IntegrationDailyRewards::OnEnable() {
    listener_ = DailyRewards::instance(world())->onClaimPrize.AddListener(
        [self = engine::Ref<IntegrationDailyRewards>(*this)](int day) {
            if (self) self->OnClaimPrizeDailyRewards(day);
        });
}

void IntegrationDailyRewards::OnDisable() {
    // Reads _instance instead of calling instance(), which could create a new calendar just to
    // remove a listener from it.
    if (DailyRewards* calendar = DailyRewards::_instance.get()) calendar->onClaimPrize.RemoveListener(listener_);
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const Reward& prize = DailyRewards::instance(world())->GetReward(day);
    engine::Log::Info(prize.unit, this);
    engine::Log::Info(std::to_string(prize.reward), this);
    auto& prefs = world().Service<engine::Prefs>();
    prefs.SetInt(keys::MY_REWARD_KEY, prefs.GetInt(keys::MY_REWARD_KEY, 0) + prize.reward);
    prefs.Save();
}
