/*
 * Keeps a list of locked items and opens the chosen one after a rewarded advert. Start names the
 * overlays, wires their presses and restores their stored state. A press picks BtnIndex and asks
 * for the advert; the reward comes back through ReceiveReward with this handler's identifier, and
 * Complete starts the coroutine that unlocks the item at BtnIndex.
 */
#include "economy/RewardedHandler.h"

#include "economy/ItemLocks.h"
#include "economy/RewardedAdRequest.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

engine::Ref<RewardedHandler> RewardedHandler::instance;

void RewardedHandler::Start() {
    engine::ClaimLast(instance, *this);
    RewardReceiver::For(kRewardId) = engine::Ref<RewardReceiver>(*this);
    const engine::Ref<RewardedHandler> self(*this);
    for (size_t i = 0; i < lockButton.size(); ++i) {
        engine::GameObject* overlay = locks::At(lockButton, static_cast<int>(i), "RewardedHandler");
        if (!overlay) continue;
        // The name is also the stored key, so it must be set before Restore reads it. With
        // _lockName "Car" the third overlay is "Car2"; moving entries in the list would hand a
        // stored unlock to another item.
        overlay->SetName(_lockName + std::to_string(i));
        engine::Button* button = overlay->GetComponent<engine::Button>();
        // The overlay needs a button of its own to take the press, as the item's button on its
        // parent is not interactable while locked.
        if (!button) button = &overlay->AddComponent<engine::Button>();
        button->onClick.AddListener([self] {
            if (RewardedHandler* h = self.get()) h->VideoBtnPressed();
        });
    }
    locks::Restore(world(), lockButton, "RewardedHandler");
}

void RewardedHandler::VideoBtnPressed() {
    if (engine::GameObject* pressed = world().Service<engine::EventSystem>().currentSelectedGameObject())
        for (size_t i = 0; i < lockButton.size(); ++i)
            if (lockButton[i] && lockButton[i]->name() == pressed->name()) {
                BtnIndex = static_cast<int>(i);
                engine::Log::Info("Button Clicked Index" + std::to_string(i), this);
            }
    WatchAD();
}

void RewardedHandler::WatchAD() {
    // Ask has already logged a missing connection, so only NoAdvert goes on to Failed.
    if (rewarded::Ask(world(), kRewardId, this) == rewarded::Answer::NoAdvert) Failed();
}

void RewardedHandler::Complete() { StartCoroutine(RewardAdDelay_Co()); }

void RewardedHandler::ReceiveReward(int id) {
    if (id == kRewardId) Complete();
}

engine::Routine RewardedHandler::RewardAdDelay_Co() {
    co_await engine::RealSeconds(1);
    engine::Log::Info("Reward Complete", this);
    if (engine::GameObject* overlay = locks::At(lockButton, BtnIndex, "RewardedHandler"))
        locks::Unlock(world(), *overlay);
}

void RewardedHandler::Failed() { engine::Log::Info("Reward Fail", this); }

void RewardedHandler::Reflect(engine::FieldVisitor& v) {
    v.Field("_lockName", _lockName);
    v.Field("lockButton", lockButton);
    v.Field("BtnIndex", BtnIndex);
}

void RewardedHandler::RegisterMessages(engine::MessageTable& t) {
    t.On("WatchAD", [this] { WatchAD(); });
    t.On("Complete", [this] { Complete(); });
    t.On("CloseAdPanel", [] {});
    t.On("CloseAllPanel", [] {});
}
