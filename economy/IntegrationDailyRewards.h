// Keeps a running total of every claimed daily reward under "MY_REWARD_KEY",
// written out at once after each claim.
#pragma once
#include "platform/core/Component.h"

class IntegrationDailyRewards : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnClaimPrizeDailyRewards(int day);

private:
    int listener_ = 0;
};
