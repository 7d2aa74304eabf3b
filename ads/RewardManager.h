// The reward relay: a screen writes the reward it wants into _ID before it
// asks for a rewarded advert; every reward the networks grant ends in
// OnEndRewardedAds, which hands it to the live receiver of that identifier.
#pragma once
#include "platform/core/Component.h"

class RewardManager : public engine::Component {
public:
    static engine::Ref<RewardManager> Instance;

    int _ID = 0;

    void Awake() override;
    // Not reset afterwards: a second grant for the same request repeats it.
    void OnEndRewardedAds();

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;
};
