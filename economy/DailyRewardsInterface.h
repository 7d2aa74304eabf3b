// The daily-reward window, on the calendar's own object: one card per day, a
// claim button while a reward is due, a countdown otherwise, and a panel that
// announces the reward just claimed. It opens only on the calendar's start
// notice, when a reward is due or keepOpen is set; hidden, it still ticks the
// calendar's clock and keeps its claim state current.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class LayoutGroup;
class ScrollRect;
class Text;
}  // namespace engine
class DailyRewards;
class DailyRewardUI;

class DailyRewardsInterface : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> dailyRewardPrefab;  // carries a DailyRewardUI
    bool isDebug = false;
    engine::Ref<engine::GameObject> panelDebug;
    engine::Ref<engine::Button> buttonAdvanceDay;
    engine::Ref<engine::Button> buttonAdvanceHour;
    engine::Ref<engine::Button> buttonReset;
    engine::Ref<engine::Button> buttonReloadScene;
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Button> buttonCloseReward;
    engine::Ref<engine::Image> imageReward;
    engine::Ref<engine::Button> buttonClaim;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonCloseWindow;
    engine::Ref<engine::Text> textTimeDue;
    engine::Ref<engine::LayoutGroup> dailyRewardsGroup;
    engine::Ref<engine::ScrollRect> scrollRect;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& errorMessage);

    // Shows or hides the window (a menu button may show it again).
    void ShowWindow(bool shown);
    bool readyToClaimNow() const { return readyToClaim; }
    const std::vector<engine::Ref<DailyRewardUI>>& cards() const { return dailyRewardsUI; }

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void BuildCards();
    void AttachButtons();
    void UpdateUI();
    void SnapToReward();
    void CheckTimeDifference();

    bool readyToClaim = false;
    std::vector<engine::Ref<DailyRewardUI>> dailyRewardsUI;
    engine::Ref<DailyRewards> dailyRewards;
    int claimListener_ = 0;
    int initializeListener_ = 0;
};
