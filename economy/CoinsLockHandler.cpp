/*
 * Sells locked items for coins and offers an advert when the balance is too low.
 * PurchaseFunctionCall records the item in BtnIndex and opens the purchase panel; CheckForCoins
 * then either charges and unlocks, or opens the not-enough-coins panel. The advert's reward adds
 * coins through the same wallet but buys nothing by itself, so the player has to confirm the
 * purchase again. The stored balance and stored unlocks, not fields here, decide the outcome.
 */
#include "economy/CoinsLockHandler.h"

#include "audio/SoundCalls.h"
#include "economy/CoinsHandler.h"
#include "economy/ItemLocks.h"
#include "economy/PanelPop.h"
#include "economy/RewardedAdRequest.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Listen.h"

engine::Ref<CoinsLockHandler> CoinsLockHandler::instance;

void CoinsLockHandler::Awake() {
    engine::ClaimLast(instance, *this);
    // The advert's reward finds its way back here by this id, which ReceiveReward checks again.
    RewardReceiver::For(kRewardId) = engine::Ref<RewardReceiver>(*this);
}

void CoinsLockHandler::Start() {
    engine::Listen(YesBtn, "YesBtn", *this, &CoinsLockHandler::CheckForCoins);
    engine::Listen(NoBtn, "NoBtn", *this, &CoinsLockHandler::CloseAllPanel);
    engine::Listen(OkBtn, "OkBtn", *this, &CoinsLockHandler::CloseAllPanel);
    engine::Listen(NoAddAvailabeBtn, "NoAddAvailabeBtn", *this, &CoinsLockHandler::CloseAllPanel);
    engine::Listen(NoInternetBtn, "NoInternetBtn", *this, &CoinsLockHandler::CloseAllPanel);
    engine::Listen(watchAdBtn, "watchAdBtn", *this, &CoinsLockHandler::WatchAD);
    locks::Restore(world(), lockButton, "CoinsLockHandler");
}

void CoinsLockHandler::PurchaseFunctionCall(int ind) {
    sound::Effect(&SoundManager::buttonClick);
    // CheckForCoins reads this when Yes is pressed, so the index must be in place before the panel
    // opens.
    BtnIndex = ind;
    panels::PopIn(PurchasePanel);
}

void CoinsLockHandler::CheckForCoins() {
    // The overlay may be null; that is tested before its name is read and again before any charge.
    engine::GameObject* overlay = locks::At(lockButton, BtnIndex, "CoinsLockHandler");
    // A second tap on Yes while the panel closes would charge for an item
    // already bought: an item is paid for once.
    if (overlay && locks::StoredUnlocked(world(), overlay->name())) {
        engine::Log::Info("Item " + overlay->name() + " is already bought", this);
        return;
    }
    sound::Effect(&SoundManager::buttonClick);
    // The comparison includes the price itself: 500 coins buy the item and leave 0, while 499 open
    // the not-enough-coins panel.
    if (world().Service<engine::Prefs>().GetInt(keys::CoinsEarned, 0) >= kPrice) {
        CoinsHandler* wallet = CoinsHandler::Live("CoinsLockHandler");
        // Both are needed before anything changes, so no coins are taken when there is no item to
        // unlock.
        if (!wallet || !overlay) return;
        // The debit is a negative credit, so the balance labels are refreshed by the same call.
        wallet->CoinsEarned(-kPrice);
        locks::Unlock(world(), *overlay);
        CloseAllPanel();
        return;
    }
    // The Ref is tested because the callback may run after this object has gone.
    panels::PopIn(NotEnoughCoins, [self = engine::Ref<CoinsLockHandler>(*this)] {
        if (self) self->world().time().timeScale = 0;  // paused with the panel shown
    });
}

void CoinsLockHandler::CloseAllPanel() {
    // NotEnoughCoins may have stopped time, so leaving the panels has to start it again.
    world().time().timeScale = 1;
    sound::Effect(&SoundManager::buttonClick);
    for (const auto* panel : {&PurchasePanel, &NotEnoughCoins, &NoNetPanel, &NoRewardAvailabel}) panels::PopOut(*panel);
}

void CoinsLockHandler::WatchAD() {
    sound::Effect(&SoundManager::buttonClick);
    world().time().timeScale = 1;
    // Only Asked can lead to a reward; the other answers open a panel and leave the balance as it
    // was.
    switch (rewarded::Ask(world(), kRewardId, this)) {
        case rewarded::Answer::Asked: return;
        case rewarded::Answer::NoInternet: return panels::PopIn(NoNetPanel);
        case rewarded::Answer::NoAdvert: return Failed();
    }
}

void CoinsLockHandler::Complete() { StartCoroutine(RewardAdDelay_Co()); }

void CoinsLockHandler::ReceiveReward(int id) {
    if (id == kRewardId) Complete();
}

engine::Routine CoinsLockHandler::RewardAdDelay_Co() {
    co_await engine::RealSeconds(0);
    engine::Log::Info("Reward Complete", this);
    panels::PopOut(NotEnoughCoins);
    // A player with 350 coins goes to 550, enough to confirm the purchase and keep 50. Without a
    // live wallet the bonus is not paid and Live logs the error.
    if (CoinsHandler* wallet = CoinsHandler::Live("CoinsLockHandler")) wallet->CoinsEarned(kAdvertBonus);
    sound::Effect(&SoundManager::rewardCollectSound);
}

void CoinsLockHandler::Failed() {
    sound::Effect(&SoundManager::rewardFailSound);
    world().time().timeScale = 1;
    engine::Log::Info("Reward Fail", this);
    panels::PopIn(NoRewardAvailabel);
}

void CoinsLockHandler::Reflect(engine::FieldVisitor& v) {
    v.Field("lockButton", lockButton);
    v.Field("PurchasePanel", PurchasePanel);
    v.Field("NotEnoughCoins", NotEnoughCoins);
    v.Field("NoNetPanel", NoNetPanel);
    v.Field("NoRewardAvailabel", NoRewardAvailabel);
    v.Field("BtnIndex", BtnIndex);
    v.Field("YesBtn", YesBtn);
    v.Field("NoBtn", NoBtn);
    v.Field("OkBtn", OkBtn);
    v.Field("watchAdBtn", watchAdBtn);
    v.Field("NoInternetBtn", NoInternetBtn);
    v.Field("NoAddAvailabeBtn", NoAddAvailabeBtn);
}

void CoinsLockHandler::RegisterMessages(engine::MessageTable& t) {
    t.OnInt("PurchaseFunctionCall", [this](int ind) { PurchaseFunctionCall(ind); });
    t.On("WatchAD", [this] { WatchAD(); });
    t.On("Complete", [this] { Complete(); });
}
