// Items bought for 500 coins. Each lock overlay's name is its item's unlock
// key; the scene starts with every item as stored. A press on a lock opens
// the purchase panel; confirming buys the item when the stored balance
// covers it, otherwise the not-enough-coins panel pauses the game and offers
// a rewarded advert worth 200 coins.
#pragma once
#include <vector>

#include "ads/RewardReceiver.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class CoinsLockHandler : public RewardReceiver {
public:
    static constexpr int kPrice = 500;
    static constexpr int kAdvertBonus = 200;
    static constexpr int kRewardId = 2;

    static engine::Ref<CoinsLockHandler> instance;

    std::vector<engine::Ref<engine::GameObject>> lockButton;
    engine::Ref<engine::GameObject> PurchasePanel;
    engine::Ref<engine::GameObject> NotEnoughCoins;
    engine::Ref<engine::GameObject> NoNetPanel;
    engine::Ref<engine::GameObject> NoRewardAvailabel;
    int BtnIndex = 0;
    engine::Ref<engine::Button> YesBtn;
    engine::Ref<engine::Button> NoBtn;
    engine::Ref<engine::Button> OkBtn;
    engine::Ref<engine::Button> watchAdBtn;
    engine::Ref<engine::Button> NoInternetBtn;
    engine::Ref<engine::Button> NoAddAvailabeBtn;

    void Awake() override;
    void Start() override;

    void PurchaseFunctionCall(int ind);
    void WatchAD();
    // The relay's call once the advert's reward is earned.
    void Complete();
    void ReceiveReward(int id) override;

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void CheckForCoins();
    void CloseAllPanel();
    void Failed();
    engine::Routine RewardAdDelay_Co();
};
