/*
 * Pays a granted reward by looking up _ID in a static table with one slot per identifier and
 * calling the receiver found there. A screen must have filled its slot beforehand, or the reward
 * is logged and dropped.
 */
#include "ads/RewardManager.h"

#include <string>

#include "ads/RewardReceiver.h"
#include "platform/core/Log.h"

engine::Ref<RewardManager> RewardManager::Instance;

engine::Ref<RewardReceiver>& RewardReceiver::For(int id) {
    static engine::Ref<RewardReceiver> slots[kRewardIds];
    static engine::Ref<RewardReceiver> none;
    if (id < 0 || id >= kRewardIds) {
        // Emptied on each such call, because callers get a writable reference and may have stored
        // a receiver in it.
        none = {};
        return none;
    }
    return slots[id];
}

void RewardManager::Awake() { engine::ClaimLast(Instance, *this); }

void RewardManager::OnEndRewardedAds() {
    RewardReceiver* receiver = RewardReceiver::For(_ID).get();
    if (!receiver) {
        engine::Log::Info("Reward " + std::to_string(_ID) + " has no receiver in this scene; dropped", this);
        return;
    }
    receiver->ReceiveReward(_ID);
}

void RewardManager::Reflect(engine::FieldVisitor& v) { v.Field("_ID", _ID); }

void RewardManager::RegisterMessages(engine::MessageTable& t) {
    t.On("OnEndRewardedAds", [this] { OnEndRewardedAds(); });
}
