// A screen that a rewarded advert pays. Each receiver claims the reward
// identifiers it answers when it fills its own instance slot, so the relay
// finds the live receiver without knowing the folders the screens live in.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RewardReceiver : public engine::Component {
public:
    // Reward identifiers: 0 coin doubling, 1 ad-locked item, 2 coin-locked
    // item, 3 simple ad-locked item.
    static constexpr int kRewardIds = 4;

    virtual void ReceiveReward(int id) = 0;

    // The live receiver of one identifier; an identifier outside 0..3 gets a
    // slot that is always empty.
    static engine::Ref<RewardReceiver>& For(int id);
};
