// One day's reward of the daily calendar, and a day card's state.
#pragma once
#include <string>

#include "platform/render/Sprite.h"

struct Reward {
    std::string unit{};  // the reward's name as shown
    int reward = 0;      // the amount: coins credited
    engine::AssetRef<engine::Sprite> sprite{};
};

// Its text form in the log: "50 Coins", or the unit alone below 1.
std::string ToString(const Reward& r);

enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };
