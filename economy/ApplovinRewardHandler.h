// Items unlocked by watching a rewarded advert, and the completion panel's
// double-coins offer. Only the last item of the list can be locked: the
// others are opened at start whatever their keys hold. A press on the lock
// opens the watch-advert panel (the game pauses); the reward unlocks the item
// for good. The doubled coins arrive one second after their reward, and the
// completion panel closes.
#pragma once
#include <vector>

#include "ads/RewardReceiver.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ApplovinRewardHandler : public RewardReceiver {
public:
    static constexpr int kDoubleCoinsId = 0;
    static constexpr int kUnlockId = 1;

    static engine::Ref<ApplovinRewardHandler> instance;

    std::vector<engine::Ref<engine::GameObject>> lockButton;
    engine::Ref<engine::GameObject> WatchAdPanel;
    engine::Ref<engine::GameObject> NoNetPanel;
    engine::Ref<engine::GameObject> NoRewardAvailabel;
    int BtnIndex = 0;
    engine::Ref<engine::Button> YesBtn;
    engine::Ref<engine::Button> NoBtn;
    engine::Ref<engine::Button> NoInternetBtn;
    engine::Ref<engine::Button> NoAddAvailabeBtn;

    void Awake() override;
    void Start() override;

    void VideoBtnPressed(int LayerIndex);
    void WatchAD();
    void Complete();
    void CloseAdPanel();
    void CloseAllPanel();
    void DoubleUpCoindBtnPressed();
    void DoubleCoins();
    void ReceiveReward(int id) override;

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    // Click, resume, then the advert, the no-internet panel or the no-reward one.
    void AskForAdvert(int id);
    void Failed();
    engine::Routine RewardAdDelay_Co();
    engine::Routine CoinsEarned();
};
