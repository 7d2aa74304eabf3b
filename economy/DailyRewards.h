// The daily-reward calendar: one reward a day, the next due 24 hours after a
// claim; 48 hours or more without a claim start again at day 1, and so does
// the day after the last reward. Only the day claimed last, its moment (as
// round-trip text) and the test offset are stored; the streak is worked out
// again from them at every start, resume, claim and window update.
#pragma once
#include <string>
#include <vector>

#include "economy/DailyRewardsCore.h"
#include "economy/Reward.h"
#include "platform/device/TimeSpan.h"
#include "platform/ui/UIEvent.h"

class DailyRewards : public DailyRewardsCore<DailyRewards> {
public:
    static constexpr const char* kObjectName = "DailyRewards";
    // The round-trip date form: seven fraction digits and the zone offset.
    static constexpr const char* kDateFormat = "O";

    std::vector<Reward> rewards;  // days 1 to the list's length
    engine::DateTime lastRewardTime;
    int availableReward = 0;  // the day that can be claimed now; 0: none
    int lastReward = 0;       // the day claimed last; 0: none
    bool keepOpen = false;    // the window opens even with nothing due
    engine::UIEvent<int> onClaimPrize;
    engine::TimeSpan debugTime;  // a test offset added to the clock

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void CheckRewards();
    void ClaimPrize();
    // Time left until the next reward is due.
    engine::TimeSpan GetTimeDifference() const;
    // Day `day`, 1-based; an empty reward with an error line outside the list.
    const Reward& GetReward(int day) const;
    // Forgets every claim (the test panel).
    void Reset();

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void InitializeTimer();
    void LoadDebugTime();
    static std::string GetLastRewardKey();
    static std::string GetLastRewardTimeKey();
    static std::string GetDebugTimeKey();
};
