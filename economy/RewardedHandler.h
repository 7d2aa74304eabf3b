// A plain list of advert-locked items without panels: a press on a lock asks
// for a rewarded advert at once, and the reward opens the item for good one
// second of real time later. The component names the overlays itself
// (_lockName followed by their place in the list), and those names are the
// items' unlock keys.
#pragma once
#include <string>
#include <vector>

#include "ads/RewardReceiver.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

class RewardedHandler : public RewardReceiver {
public:
    static constexpr int kRewardId = 3;

    static engine::Ref<RewardedHandler> instance;

    std::string _lockName;
    std::vector<engine::Ref<engine::GameObject>> lockButton;
    int BtnIndex = 0;

    void Start() override;

    void WatchAD();
    void Complete();
    // Nothing to close: this list has no panels.
    void CloseAdPanel() {}
    void CloseAllPanel() {}
    void ReceiveReward(int id) override;

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void VideoBtnPressed();
    void Failed();
    engine::Routine RewardAdDelay_Co();
};
