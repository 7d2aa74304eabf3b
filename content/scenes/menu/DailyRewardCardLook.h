// Gives a day card of the daily-reward window the picture of its state:
// today's card, a claimed card, or a plain one to come. A claimed card's tick
// is its own picture, drawn over the day's coin.
#pragma once
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class DailyRewardUI;
namespace engine {
class Image;
}

class DailyRewardCardLook : public engine::Component {
public:
    engine::Ref<DailyRewardUI> card;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::GameObject> tick;  // shown exactly while claimed
    engine::AssetRef<engine::Sprite> due, claimed, toCome;

    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;
};
