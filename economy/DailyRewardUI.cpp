/*
 * Fills one reward card in two steps: Initialize writes the texts and picture from day and reward,
 * and Refresh colours the background from state, so those fields must be set before the calls.
 */
#include "economy/DailyRewardUI.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void DailyRewardUI::Initialize() {
    if (auto* label = textDay.get()) label->text = "Day " + std::to_string(day);
    if (auto* label = textReward.get()) {
        // An amount below 1 shows the unit alone. An amount of 50 with the unit Coins shows "50",
        // or "50 Coins" when showRewardName is set.
        if (reward.reward < 1) label->text = reward.unit;
        else
            label->text = std::to_string(reward.reward) + (showRewardName ? " " + reward.unit : "");
    }
    if (auto* picture = imageReward.get()) picture->sprite = reward.sprite;
}

void DailyRewardUI::Refresh() {
    auto* background = imageRewardBackground.get();
    if (!background) return;
    background->color = state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
}

void DailyRewardUI::Reflect(engine::FieldVisitor& v) {
    v.Field("showRewardName", showRewardName);
    v.Field("textDay", textDay);
    v.Field("textReward", textReward);
    v.Field("imageRewardBackground", imageRewardBackground);
    v.Field("imageReward", imageReward);
    v.Field("colorClaim", colorClaim);
    v.Field("colorUnclaimed", colorUnclaimed);
    v.Field("day", day);
    v.Field("state", state);
}
