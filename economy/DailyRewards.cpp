#include "economy/DailyRewards.h"

#include <algorithm>
#include <cmath>

#include "economy/CoinsHandler.h"
#include "flow/keys/PrefKeys.h"
#include "platform/prefs/Prefs.h"

std::string ToString(const Reward& r) { return r.reward >= 1 ? std::to_string(r.reward) + " " + r.unit : r.unit; }

std::string DailyRewards::GetLastRewardKey() { return keys::LastReward; }
std::string DailyRewards::GetLastRewardTimeKey() { return keys::LastRewardTime; }
std::string DailyRewards::GetDebugTimeKey() { return keys::DebugTime; }

void DailyRewards::Start() { InitializeTimer(); }

void DailyRewards::InitializeTimer() {
    InitializeDate();
    if (isErrorConnect) {
        onInitialize.Invoke(true, errorMessage);
        return;
    }
    // The offset must be loaded before CheckRewards, which adds it to the clock.
    LoadDebugTime();
    CheckRewards();
    onInitialize.Invoke(false, "");
}

void DailyRewards::LoadDebugTime() {
    const int hours = world().Service<engine::Prefs>().GetInt(GetDebugTimeKey(), 0);
    debugTime = engine::TimeSpan::FromHours(hours);
    // An offset that takes the clock out of the years a date can hold would
    // pin every claim to the first or last representable moment for good.
    if (!now.TryAdd(debugTime)) {
        engine::Log::Warning("DebugTime " + std::to_string(hours) +
                                 " hours is beyond the dates the calendar can hold; treated as 0",
                             this);
        debugTime = engine::TimeSpan::Zero();
    }
}

// The flag is not tested, so the streak is worked out again on pausing as well as on resuming.
void DailyRewards::OnApplicationPause(bool paused) {
    DailyRewardsCore::OnApplicationPause(paused);
    CheckRewards();
}

void DailyRewards::CheckRewards() {
    // The window asks before the calendar has read the clock; there is
    // nothing to work out until then.
    if (!isInitialized) return;
    auto& prefs = world().Service<engine::Prefs>();
    const std::string stored = prefs.GetString(GetLastRewardTimeKey(), "");
    lastReward = prefs.GetInt(GetLastRewardKey(), 0);
    if (stored.empty()) {
        availableReward = 1;
        return;
    }
    const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(stored);
    if (!parsed) {
        // Treated as never claimed, so the player is not locked out; the next
        // claim writes a good value.
        engine::Log::Warning("LastRewardTime '" + stored + "' is not a round-trip date; treated as never claimed",
                             this);
        lastRewardTime = engine::DateTime::MinValue();
        availableReward = 1;
        lastReward = 0;
        return;
    }
    lastRewardTime = *parsed;
    const engine::TimeSpan elapsed = (now + debugTime) - lastRewardTime;
    engine::Log::Info(" Last claim was " + std::to_string(static_cast<long long>(elapsed.TotalHours())) + " hours ago.",
                      this);
    // The cast drops the fraction: 20 hours give 0 days and nothing is due, 30 hours give 1 and
    // the next day is due, 50 hours give 2 and the streak starts again.
    const long long days = static_cast<long long>(std::fabs(elapsed.TotalHours()) / 24);
    const int count = static_cast<int>(rewards.size());
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // After the last day (or a stored day past a shortened list) the
        // cycle starts again.
        if (lastReward >= count) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            engine::Log::Info(" Player can claim prize " + std::to_string(availableReward), this);
        }
    } else {
        availableReward = 1;
        lastReward = 0;
        engine::Log::Info(" Prize reset ", this);
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        CoinsHandler* wallet = CoinsHandler::Live("DailyRewards");
        if (!wallet) {
            // Nothing is stored, so the reward stays due for a scene that can pay it.
            engine::Log::Error("The daily reward cannot be paid here; it stays due", this);
        } else {
            const int day = availableReward;
            const Reward& prize = GetReward(day);
            auto& prefs = world().Service<engine::Prefs>();
            // The listeners run first and may ask for a save (the running
            // total does); it is made once the claim itself is written, so a
            // kill never leaves a total counting a claim that is not stored.
            engine::Prefs::SaveBatch oneSave(prefs);
            onClaimPrize.Invoke(day);
            engine::Log::Info(" Reward [" + ToString(prize) + "] Claimed!", this);
            prefs.SetInt(GetLastRewardKey(), day);
            wallet->CoinsEarned(prize.reward);
            prefs.SetString(GetLastRewardTimeKey(), (now + debugTime).RoundTrip());
            prefs.SetInt(GetDebugTimeKey(), static_cast<int>(std::clamp(debugTime.TotalHours(), -2147483648.0,
                                                                        2147483647.0)));
        }
    } else {
        engine::Log::Error("Error! The player is trying to claim the same reward twice.", this);
    }
    CheckRewards();
}

engine::TimeSpan DailyRewards::GetTimeDifference() const {
    // A claim made 10 hours ago gives -10 + 24 = 14 hours left; a test offset of 5 hours brings
    // that down to 9. The result turns negative once the reward is overdue.
    return (lastRewardTime - now) - debugTime + engine::TimeSpan::FromHours(24);
}

const Reward& DailyRewards::GetReward(int day) const {
    // Static, so the reference returned for a day outside the list stays valid after the call.
    static const Reward none;
    if (day >= 1 && day <= static_cast<int>(rewards.size())) return rewards[static_cast<size_t>(day - 1)];
    engine::Log::Error("DailyRewards has no reward for day " + std::to_string(day), this);
    return none;
}

// This deletes the stored keys alone; availableReward and lastReward keep their values until
// CheckRewards runs again, and debugTime until LoadDebugTime does.
void DailyRewards::Reset() {
    auto& prefs = world().Service<engine::Prefs>();
    for (const std::string& key : {GetLastRewardKey(), GetLastRewardTimeKey(), GetDebugTimeKey()}) prefs.DeleteKey(key);
}

void DailyRewards::Reflect(engine::FieldVisitor& v) {
    DailyRewardsCore::Reflect(v);
    v.Field("availableReward", availableReward);
    v.Field("lastReward", lastReward);
    v.Field("keepOpen", keepOpen);
}

void DailyRewards::RegisterMessages(engine::MessageTable& t) {
    t.On("ClaimPrize", [this] { ClaimPrize(); });
    t.On("CheckRewards", [this] { CheckRewards(); });
    t.On("Reset", [this] { Reset(); });
}
