/*
 * Puts the calendar's state on screen and passes the player's presses back to it. Start builds the
 * cards and wires the buttons; from then on UpdateUI turns availableReward and lastReward into
 * card states, button visibility and readyToClaim. On each frame Update ticks the calendar, and
 * CheckTimeDifference writes the countdown until it runs out, then calls UpdateUI to see whether a
 * reward is due. Claims and the start notice come back through listeners held from OnEnable to
 * OnDisable. Awake has to find the calendar first, because the later steps look it up through
 * dailyRewards.
 */
#include "economy/DailyRewardsInterface.h"

#include <algorithm>

#include "economy/DailyRewardUI.h"
#include "economy/DailyRewards.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Listen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
    T* c = ref.get();
    return c ? &c->gameObject() : nullptr;
}
}  // namespace

void DailyRewardsInterface::Awake() {
    ShowWindow(false);
    dailyRewards = engine::Ref<DailyRewards>(GetComponent<DailyRewards>());
    if (!dailyRewards) engine::Log::Error("DailyRewardsInterface needs the DailyRewards of its object", this);
}

void DailyRewardsInterface::OnEnable() {
    DailyRewards* calendar = dailyRewards.get();
    if (!calendar) return;
    const engine::Ref<DailyRewardsInterface> self(*this);
    // The lambda holds a Ref and tests it, so a notice that comes after this component is gone
    // does nothing. The returned id is kept because OnDisable needs it to remove this listener.
    claimListener_ = calendar->onClaimPrize.AddListener([self](int day) {
        if (self) self->OnClaimPrize(day);
    });
    initializeListener_ = calendar->onInitialize.AddListener([self](bool error, std::string message) {
        if (self) self->OnInitialize(error, message);
    });
}

void DailyRewardsInterface::OnDisable() {
    if (DailyRewards* calendar = dailyRewards.get()) {
        calendar->onClaimPrize.RemoveListener(claimListener_);
        calendar->onInitialize.RemoveListener(initializeListener_);
    }
}

void DailyRewardsInterface::Start() {
    BuildCards();
    if (engine::GameObject* debug = panelDebug.get()) debug->SetActive(isDebug);
    SetShown(ObjectOf(buttonClose), false);
    AttachButtons();
    UpdateUI();
}

void DailyRewardsInterface::BuildCards() {
    DailyRewards* calendar = dailyRewards.get();
    engine::GameObject* templ = dailyRewardPrefab.get();
    engine::LayoutGroup* group = dailyRewardsGroup.get();
    if (!calendar || !templ || !group) {
        engine::Log::Error("DailyRewardsInterface: the card template or its group is not set in the scene", this);
        return;
    }
    // Days count from 1 while the list counts from 0: the card of day 3 lands at index 2.
    // SnapToReward relies on this order.
    for (int day = 1; day <= static_cast<int>(calendar->rewards.size()); ++day) {
        engine::GameObject& copy = world().Instantiate(*templ, &group->transform());
        copy.SetActive(true);  // the template itself stays hidden
        copy.transform().SetLocalScale({1, 1, 0});
        auto* card = copy.GetComponent<DailyRewardUI>();
        if (!card) {
            engine::Log::Error("dailyRewardPrefab carries no DailyRewardUI", this);
            return;
        }
        card->day = day;
        card->reward = calendar->GetReward(day);
        card->Initialize();
        dailyRewardsUI.emplace_back(*card);
    }
}

void DailyRewardsInterface::AttachButtons() {
    // The helper uses this only while wiring; what the button keeps is a Ref and fn, so a press
    // after the window is gone does nothing. A button not set in the scene is skipped without a
    // log line.
    auto on = [this](const engine::Ref<engine::Button>& button, auto fn) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self = engine::Ref<DailyRewardsInterface>(*this), fn] {
                if (DailyRewardsInterface* w = self.get()) fn(*w);
            });
    };
    on(buttonClaim, [](DailyRewardsInterface& w) {
        // The claim goes first so that UpdateUI reads the calendar after it; UpdateUI then sets
        // readyToClaim afresh from what is still due.
        if (DailyRewards* calendar = w.dailyRewards.get()) calendar->ClaimPrize();
        w.readyToClaim = false;
        w.UpdateUI();
    });
    on(buttonCloseReward, [](DailyRewardsInterface& w) {
        SetShown(w.panelReward.get(), false);
        DailyRewards* calendar = w.dailyRewards.get();
        // Closing the prize panel closes the whole window as well, unless the calendar's keepOpen
        // is set.
        w.ShowWindow(calendar && calendar->keepOpen);
    });
    for (const auto* close : {&buttonClose, &buttonCloseWindow})
        on(*close, [](DailyRewardsInterface& w) { w.ShowWindow(false); });
    auto advance = [](engine::TimeSpan by) {
        return [by](DailyRewardsInterface& w) {
            if (DailyRewards* calendar = w.dailyRewards.get()) calendar->debugTime += by;
            w.UpdateUI();
        };
    };
    on(buttonAdvanceDay, advance(engine::TimeSpan::FromDays(1)));
    on(buttonAdvanceHour, advance(engine::TimeSpan::FromHours(1)));
    on(buttonReset, [](DailyRewardsInterface& w) {
        if (DailyRewards* calendar = w.dailyRewards.get()) {
            calendar->Reset();
            calendar->debugTime = {};
            calendar->lastRewardTime = engine::DateTime::MinValue();
        }
        // With the flag down, CheckTimeDifference works again on the next Update; while it is up,
        // that method returns at once.
        w.readyToClaim = false;
    });
    on(buttonReloadScene, [](DailyRewardsInterface& w) { w.world().LoadScene(w.world().activeScene().name); });
}

void DailyRewardsInterface::UpdateUI() {
    DailyRewards* calendar = dailyRewards.get();
    if (!calendar) return;
    calendar->CheckRewards();
    bool due = false;
    for (const auto& ref : dailyRewardsUI) {
        DailyRewardUI* card = ref.get();
        if (!card) continue;
        // The due day is tested first and wins over claimed. With lastReward 2 and availableReward
        // 3, cards 1 and 2 become claimed, 3 available and 4 onwards unavailable. With
        // availableReward 0 no card matches, as days start at 1, and day 3 is unavailable too.
        if (card->day == calendar->availableReward) {
            card->state = DailyRewardState::UNCLAIMED_AVAILABLE;
            due = true;
        } else if (card->day <= calendar->lastReward) {
            card->state = DailyRewardState::CLAIMED;
        } else {
            card->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        card->Refresh();
    }
    SetShown(ObjectOf(buttonClaim), due);
    SetShown(ObjectOf(buttonClose), !due);
    if (due) {
        SnapToReward();
        if (engine::Text* line = textTimeDue.get()) line->text = "You can claim your reward!";
    }
    // Taken from the cards, not from availableReward alone: a due day that has no card leaves this
    // false, and the countdown check goes on.
    readyToClaim = due;
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
    if (error) return;
    DailyRewards* calendar = dailyRewards.get();
    if (!calendar) return;
    // Both values are copied before UpdateUI, whose CheckRewards call works on the same calendar,
    // so the window opens by the state the notice came with.
    const bool keepOpen = calendar->keepOpen;
    const int available = calendar->availableReward;
    UpdateUI();
    if (keepOpen || available > 0) ShowWindow(true);
    SnapToReward();
    CheckTimeDifference();
}

void DailyRewardsInterface::Update() {
    if (DailyRewards* calendar = dailyRewards.get()) calendar->TickTime();
    CheckTimeDifference();
}

void DailyRewardsInterface::CheckTimeDifference() {
    DailyRewards* calendar = dailyRewards.get();
    if (readyToClaim || !calendar) return;
    const engine::TimeSpan left = calendar->GetTimeDifference();
    if (left > engine::TimeSpan::Zero()) {
        if (engine::Text* line = textTimeDue.get())
            line->text = "Come back in " + DailyRewards::GetFormattedTime(left) + " for your next reward";
        return;
    }
    // UpdateUI overwrites this with what the cards show: if no reward turns out to be due, it
    // falls back to false and the check repeats next frame.
    readyToClaim = true;
    UpdateUI();
    SnapToReward();
}

void DailyRewardsInterface::SnapToReward() {
    engine::ScrollRect* scroll = scrollRect.get();
    DailyRewards* calendar = dailyRewards.get();
    // Without cards there is nothing to snap to.
    if (!scroll || !calendar || dailyRewardsUI.empty()) return;
    if (engine::LayoutGroup* group = dailyRewardsGroup.get()) group->Rebuild();
    const int last = static_cast<int>(dailyRewardsUI.size()) - 1;
    // lastReward used as an index points one card past the last claimed day: 2 gives index 2, the
    // card of day 3. After the final day the clamp holds it on the last card, so 7 of 7 gives
    // index 6.
    DailyRewardUI* card = dailyRewardsUI[static_cast<size_t>(std::clamp(calendar->lastReward, 0, last))].get();
    engine::RectTransform* content = scroll->content.get();
    if (!card || !content || content->childCount() == 0) return;
    // Sibling index 2 among 7 children gives about 0.29; without the casts, integer division would
    // give 0.
    scroll->SetVerticalNormalizedPosition(static_cast<float>(card->transform().GetSiblingIndex()) /
                                          static_cast<float>(content->childCount()));
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    DailyRewards* calendar = dailyRewards.get();
    if (!calendar) return;
    SetShown(panelReward.get(), true);
    const Reward& prize = calendar->GetReward(day);
    if (engine::Image* picture = imageReward.get()) picture->sprite = prize.sprite;
    // An amount of 50 with the unit Coins reads "You got 50 Coins!"; an amount below 1 leaves the
    // number out and names the unit alone.
    if (engine::Text* line = textReward.get())
        line->text = prize.reward >= 1 ? "You got " + std::to_string(prize.reward) + " " + prize.unit + "!"
                                       : "You got " + prize.unit + "!";
}

void DailyRewardsInterface::ShowWindow(bool shown) {
    if (engine::Canvas* window = canvas.get()) window->gameObject().SetActive(shown);
}

void DailyRewardsInterface::Reflect(engine::FieldVisitor& v) {
    v.Field("canvas", canvas);
    v.Field("dailyRewardPrefab", dailyRewardPrefab);
    v.Field("isDebug", isDebug);
    v.Field("panelDebug", panelDebug);
    v.Field("buttonAdvanceDay", buttonAdvanceDay);
    v.Field("buttonAdvanceHour", buttonAdvanceHour);
    v.Field("buttonReset", buttonReset);
    v.Field("buttonReloadScene", buttonReloadScene);
    v.Field("panelReward", panelReward);
    v.Field("textReward", textReward);
    v.Field("buttonCloseReward", buttonCloseReward);
    v.Field("imageReward", imageReward);
    v.Field("buttonClaim", buttonClaim);
    v.Field("buttonClose", buttonClose);
    v.Field("buttonCloseWindow", buttonCloseWindow);
    v.Field("textTimeDue", textTimeDue);
    v.Field("dailyRewardsGroup", dailyRewardsGroup);
    v.Field("scrollRect", scrollRect);
    v.Field("readyToClaim", readyToClaim);
}

void DailyRewardsInterface::RegisterMessages(engine::MessageTable& t) {
    t.On("ShowWindow", [this] { ShowWindow(true); });
}
