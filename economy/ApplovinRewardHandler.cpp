/*
 * Runs two advert offers through one request path: unlocking an item and doubling the completion
 * panel's coins. AskForAdvert sends the request under one of the two ids, and the id that comes
 * back to ReceiveReward decides which coroutine pays out. BtnIndex carries the chosen item from
 * the lock press to the unlock, so it must be set before the advert is asked for. Panels may pause
 * the game through the time scale, so the paths that leave them set it back to 1.
 */
#include "economy/ApplovinRewardHandler.h"

#include "audio/SoundCalls.h"
#include "economy/CoinsHandler.h"
#include "economy/CompletionPanelDriver.h"
#include "economy/ItemLocks.h"
#include "economy/PanelPop.h"
#include "economy/RewardedAdRequest.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Listen.h"

engine::Ref<ApplovinRewardHandler> ApplovinRewardHandler::instance;

void ApplovinRewardHandler::Awake() {
    engine::ClaimLast(instance, *this);
    // Registering one object under both ids is what brings either reward to ReceiveReward here.
    for (int id : {kDoubleCoinsId, kUnlockId}) RewardReceiver::For(id) = engine::Ref<RewardReceiver>(*this);
}

void ApplovinRewardHandler::Start() {
    engine::Listen(YesBtn, "YesBtn", *this, &ApplovinRewardHandler::WatchAD);
    engine::Listen(NoBtn, "NoBtn", *this, &ApplovinRewardHandler::CloseAllPanel);
    engine::Listen(NoAddAvailabeBtn, "NoAddAvailabeBtn", *this, &ApplovinRewardHandler::CloseAllPanel);
    engine::Listen(NoInternetBtn, "NoInternetBtn", *this, &ApplovinRewardHandler::CloseAllPanel);
    // Restore has to run before the loop below, which then overrides the state of the earlier
    // overlays. The bound i + 1 < size also copes with an empty list, where size minus one would
    // wrap round to a huge unsigned number.
    locks::Restore(world(), lockButton, "ApplovinRewardHandler");
    // Only the last item of the list can be locked.
    for (size_t i = 0; i + 1 < lockButton.size(); ++i)
        if (engine::GameObject* overlay = lockButton[i].get()) locks::SetLocked(*overlay, false);
}

void ApplovinRewardHandler::VideoBtnPressed(int LayerIndex) {
    sound::Effect(&SoundManager::buttonClick);
    // Stored in a field because the unlock happens later, in RewardAdDelay_Co. If the scene bound
    // 0 but the pressed overlay has the name of entry 3, BtnIndex ends as 3; with nothing
    // selected, or no matching name, the bound index stays.
    BtnIndex = LayerIndex;
    // The overlay just pressed is the selection; its place in the list wins
    // over the index the scene bound (the last of equal names).
    if (engine::GameObject* pressed = world().Service<engine::EventSystem>().currentSelectedGameObject())
        for (size_t i = 0; i < lockButton.size(); ++i)
            if (lockButton[i] && lockButton[i]->name() == pressed->name()) BtnIndex = static_cast<int>(i);
    // The callback runs later, so it holds a Ref and tests it instead of relying on this still
    // being alive.
    panels::PopIn(WatchAdPanel, [self = engine::Ref<ApplovinRewardHandler>(*this)] {
        if (self) self->world().time().timeScale = 0;  // paused with the panel shown
    });
}

void ApplovinRewardHandler::WatchAD() { AskForAdvert(kUnlockId); }

void ApplovinRewardHandler::AskForAdvert(int id) {
    sound::Effect(&SoundManager::buttonClick);
    // Time resumes before the request, because the watch-advert panel may have stopped it.
    world().time().timeScale = 1;
    // Asked ends the work here: the rest follows when the reward arrives. The other two answers
    // give the player a panel straight away, and neither touches a lock or the coins.
    switch (rewarded::Ask(world(), id, this)) {
        case rewarded::Answer::Asked: return;
        case rewarded::Answer::NoInternet: return panels::PopIn(NoNetPanel);
        case rewarded::Answer::NoAdvert: return Failed();
    }
}

void ApplovinRewardHandler::Complete() { StartCoroutine(RewardAdDelay_Co()); }

engine::Routine ApplovinRewardHandler::RewardAdDelay_Co() {
    // This wait is in real seconds, so a time scale of 0 does not hold the unlock back.
    co_await engine::RealSeconds(0);
    engine::Log::Info("Reward Complete", this);
    panels::PopOut(WatchAdPanel);
    // An index for which At gives no overlay unlocks nothing, though the panel has still been
    // popped out and the sound still plays.
    if (engine::GameObject* overlay = locks::At(lockButton, BtnIndex, "ApplovinRewardHandler"))
        locks::Unlock(world(), *overlay);
    sound::Effect(&SoundManager::rewardCollectSound);
}

void ApplovinRewardHandler::CloseAdPanel() {
    sound::Effect(&SoundManager::buttonClick);
    world().time().timeScale = 1;  // a button that leaves a pausing panel resumes the game
    if (engine::GameObject* panel = WatchAdPanel.get()) panel->SetActive(false);
    panels::PopOut(WatchAdPanel);
}

// The No, no-advert and no-internet buttons share this handler, so it pops out all three panels
// without asking which one is open.
void ApplovinRewardHandler::CloseAllPanel() {
    sound::Effect(&SoundManager::buttonClick);
    world().time().timeScale = 1;
    engine::Log::Info("Close Panel Click", this);
    for (const auto* panel : {&NoNetPanel, &WatchAdPanel, &NoRewardAvailabel}) panels::PopOut(*panel);
}

void ApplovinRewardHandler::Failed() {
    sound::Effect(&SoundManager::rewardFailSound);
    world().time().timeScale = 1;
    engine::Log::Info("Reward Fail", this);
    panels::PopIn(NoRewardAvailabel);
}

void ApplovinRewardHandler::DoubleUpCoindBtnPressed() { AskForAdvert(kDoubleCoinsId); }

// Reached through ReceiveReward or the message of the same name; the payment itself is made by the
// CoinsEarned coroutine, after its wait.
void ApplovinRewardHandler::DoubleCoins() {
    // The panel's pop-in may have paused the game while the advert showed;
    // the one-second wait runs on game time.
    world().time().timeScale = 1;
    StartCoroutine(CoinsEarned());
}

engine::Routine ApplovinRewardHandler::CoinsEarned() {
    co_await engine::Seconds(1);
    // The driver is looked up after the wait, not before it, since the scene or the panel may have
    // changed during that second.
    CompletionPanelDriver* driver = CompletionPanelDriver::Live();
    // Declined or doubled meanwhile: the case's coins are paid once.
    if (!driver || !driver->CompletionPanelIsOpen()) {
        engine::Log::Info("The completion panel is closed; its coins were already paid", this);
        co_return;
    }
    engine::Log::Info("Reward Complete", this);
    // The flags are copied out before the panel closes, so the payment does not depend on what
    // closing does to the driver. Closing before paying also means that a second pending coroutine
    // finds the panel closed and pays nothing.
    const CompletionPanelDriver::Earned earned = driver->EarnedRewards();
    driver->CloseCompletionPanelDoubled();
    if (CoinsHandler* wallet = CoinsHandler::Live("ApplovinRewardHandler")) {
        // The amounts add up: a colour and a sticker pay 300, all three flags pay 400, and none
        // pays 0.
        if (earned.colorCheck) wallet->CoinsEarned(200);
        if (earned.stickerCheck) wallet->CoinsEarned(100);
        if (earned.hangingCheck) wallet->CoinsEarned(100);
    }
    sound::Effect(&SoundManager::rewardCollectSound);
}

// An id other than these two is ignored.
void ApplovinRewardHandler::ReceiveReward(int id) {
    if (id == kDoubleCoinsId) DoubleCoins();
    if (id == kUnlockId) Complete();
}

void ApplovinRewardHandler::Reflect(engine::FieldVisitor& v) {
    v.Field("lockButton", lockButton);
    v.Field("WatchAdPanel", WatchAdPanel);
    v.Field("NoNetPanel", NoNetPanel);
    v.Field("NoRewardAvailabel", NoRewardAvailabel);
    v.Field("BtnIndex", BtnIndex);
    v.Field("YesBtn", YesBtn);
    v.Field("NoBtn", NoBtn);
    v.Field("NoInternetBtn", NoInternetBtn);
    v.Field("NoAddAvailabeBtn", NoAddAvailabeBtn);
}

void ApplovinRewardHandler::RegisterMessages(engine::MessageTable& t) {
    t.OnInt("VideoBtnPressed", [this](int index) { VideoBtnPressed(index); });
    t.On("WatchAD", [this] { WatchAD(); });
    t.On("Complete", [this] { Complete(); });
    t.On("CloseAdPanel", [this] { CloseAdPanel(); });
    t.On("CloseAllPanel", [this] { CloseAllPanel(); });
    t.On("DoubleUpCoindBtnPressed", [this] { DoubleUpCoindBtnPressed(); });
    t.On("DoubleCoins", [this] { DoubleCoins(); });
}
