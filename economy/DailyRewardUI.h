// One day card of the daily-reward window: "Day n", the amount (with the
// reward's name when asked), its picture, and a background colour for a day
// that is due or claimed, another for one still to come.
#pragma once
#include "economy/Reward.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DailyRewardUI : public engine::Component {
public:
    bool showRewardName = false;
    engine::Ref<engine::Text> textDay;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Image> imageRewardBackground;
    engine::Ref<engine::Image> imageReward;
    engine::Color colorClaim{1, 1, 1, 1};
    engine::Color colorUnclaimed{1, 1, 1, 1};

    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_AVAILABLE;

    void Initialize();
    void Refresh();

    void Reflect(engine::FieldVisitor& v) override;
};
