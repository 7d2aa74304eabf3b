/*
 * Builds the daily-reward calendar in code and gives other screens a way to open it.
 * PlaceDailyRewards makes one root object with the window, the calendar and its integration, fills
 * in the rewards, then builds the canvas and stores the widgets in the window's fields.
 * CardTemplate, DebugPanel and RewardPanel each build one part of that window. ShowDailyRewards
 * goes through the calendar's static instance, so a button in another scene needs no reference to
 * the window.
 */
#include "content/scenes/menu/DailyRewardsPanel.h"

#include <string>

#include "content/art/Art.h"
#include "content/scenes/dialogs/DialogPanels.h"
#include "content/scenes/menu/DailyRewardCardLook.h"
#include "content/scenes/shared/ScreenFit.h"
#include "economy/DailyRewardUI.h"
#include "economy/DailyRewards.h"
#include "economy/DailyRewardsInterface.h"
#include "economy/IntegrationDailyRewards.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace content::gameplay;

namespace content {
namespace {

constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};
// Coins by day, first to last. The length of this list is also the number of days, so adding an
// amount adds a day.
constexpr int kAmounts[] = {50, 75, 100, 150, 200, 300, 500};
constexpr Vector2 kCard{250, 300};
// Over the scenes' own canvases.
constexpr int kWindowOrder = 20;

// Builds the single card that the window keeps as its dailyRewardPrefab: DailyRewardUI gets the
// texts and pictures, and DailyRewardCardLook follows its state.
GameObject& CardTemplate(World& world, Transform& parent, const UiArt& ui) {
    GameObject& card = UiObject(world, "DayCard", parent, {.size = kCard});
    auto& ui_card = card.AddComponent<DailyRewardUI>();
    ui_card.imageRewardBackground = card.Add<Image>({.sprite = ui.dayCard});
    ui_card.textDay = UiLabel(world, "Day", card.transform(), {.at = {0, 104}, .size = {230, 56}}, "Day", {.size = 38});
    ui_card.imageReward = UiPicture(world, "Picture", card.transform(), {.at = {0, 8}, .size = {140, 140}}, ui.coin);
    ui_card.textReward = UiLabel(world, "Amount", card.transform(), {.at = {0, -95}, .size = {230, 56}}, "0",
                                 {.size = 36, .color = kInk});
    ui_card.showRewardName = false;
    ui_card.colorClaim = {1, 1, 1, 1};
    ui_card.colorUnclaimed = {0.86f, 0.84f, 0.9f, 1};
    // Over the coin: the last picture of the card.
    Image& tick = UiPicture(world, "Tick", card.transform(), {.at = {62, -28}, .size = {120, 120}}, ui.tick);
    tick.gameObject().SetActive(false);
    auto& look = card.AddComponent<DailyRewardCardLook>();
    look.card = ui_card;
    // The look changes the sprite of the same Image that DailyRewardUI holds as its background, so
    // a sprite set there by other code lasts only until the look's next LateUpdate.
    look.face = *ui_card.imageRewardBackground;
    look.tick = tick.gameObject();
    look.due = ui.dayCardToday;
    look.claimed = ui.dayCardClaimed;
    look.toCome = ui.dayCard;
    // The template itself is not a day of the calendar, so it must not be seen.
    card.SetActive(false);
    return card;
}

// Builds the dialog that names the reward. It hangs on the canvas and not in the box, and is made
// after the box, so it is drawn over the calendar. The text starts empty, for the window to fill.
void RewardPanel(World& world, DailyRewardsInterface& window, Transform& canvas, const UiArt& ui) {
    auto shown = dialogs::MakeDialog(world, canvas, "PanelReward", ui, {.title = "Reward!", .size = {820, 700}});
    window.panelReward = *shown.panel;
    window.imageReward = UiPicture(world, "RewardPicture", *shown.box, {.at = {0, 90}, .size = {200, 200}}, ui.coin);
    window.textReward = UiLabel(world, "RewardText", *shown.box, {.at = {0, -70}, .size = {740, 80}}, "",
                                {.size = 50, .color = kInk});
    window.buttonCloseReward = dialogs::LabelButton(world, *shown.box, "CloseRewardBtn",
                                                    {.at = {0, -230}, .size = {380, 140}}, ui.buttonGreen, "OK");
}

void DebugPanel(World& world, DailyRewardsInterface& window, Transform& box, const UiArt& ui) {
    // The box reaches 750 units below its centre and this panel is 110 high, so a centre at -805
    // puts its top edge right at the box's bottom edge.
    GameObject& panel = UiObject(world, "PanelDebug", box, {.at = {0, -805}, .size = {960, 110}});
    window.panelDebug = panel;
    const char* labels[] = {"+1 DAY", "+1 HOUR", "RESET", "RELOAD"};
    // Pointers to the window's own fields, in the order of labels; the loop pairs the two by
    // index, so both lists must change together.
    Ref<Button>* fields[] = {&window.buttonAdvanceDay, &window.buttonAdvanceHour, &window.buttonReset,
                             &window.buttonReloadScene};
    // The buttons land at x = -360, -120, 120 and 360; with a width of 225 and a step of 240 there
    // are 15 units between neighbours.
    for (int i = 0; i < 4; ++i)
        *fields[i] = dialogs::LabelButton(world, panel.transform(), labels[i],
                                          {.at = {-360.0f + 240.0f * static_cast<float>(i), 0}, .size = {225, 100}},
                                          ui.buttonPurple, labels[i]);
}

}  // namespace

void ShowDailyRewards() {
    DailyRewards* calendar = DailyRewards::_instance.get();
    // The window is looked up beside the calendar because PlaceDailyRewards puts both on one
    // object. With no calendar or no window the call does nothing.
    if (auto* window = calendar ? calendar->GetComponent<DailyRewardsInterface>() : nullptr) window->ShowWindow(true);
}

// The anchor must be the one the pill was placed with; otherwise the button and the drawn plus
// drift apart when the canvas changes size.
void PlaceCoinPlus(World& world, Transform& canvas, Vector2 pillAt, Vector2 anchor) {
    // A clear button over the drawn plus, a fingertip wide.
    Button& plus = UiButton(world, "CoinsPlusBtn", canvas,
                            {.at = {pillAt.x + 130, pillAt.y}, .size = {110, 110}, .anchor = anchor}, nullptr,
                            [] { ShowDailyRewards(); });
    // Only the alpha goes to zero; the Image stays enabled, so the button keeps a face that can
    // take the press.
    if (auto* face = plus.GetComponent<Image>()) face->color = {1, 1, 1, 0};
}

DailyRewardsInterface& PlaceDailyRewards(World& world, const CommonArt& art) {
    const UiArt& ui = art.ui;
    GameObject& root = world.Create("DailyRewards");
    auto& window = root.AddComponent<DailyRewardsInterface>();
    auto& calendar = root.AddComponent<DailyRewards>();
    root.AddComponent<IntegrationDailyRewards>();
    // Days 0 to 5 show a coin; at day 6, day + 1 equals the count of 7, so the last and largest
    // reward shows the gift.
    for (size_t day = 0; day < std::size(kAmounts); ++day)
        calendar.rewards.push_back(
            {.unit = "Coins", .reward = kAmounts[day], .sprite = day + 1 == std::size(kAmounts) ? ui.gift : ui.coin});

    // A child of the root, so the whole window lives and goes with the calendar object.
    GameObject& canvasObject = CreateUIObject(world, "DailyRewardsCanvas", &root.transform());
    window.canvas = canvasObject.Add<Canvas>(FittedCanvas(kWindowOrder));
    Transform& canvas = canvasObject.transform();
    // Made before the box so that it lies behind it, and far larger than the layout so that no
    // edge of it shows.
    UiObject(world, "Shade", canvas, {.size = {4000, 4000}}).Add<Image>({.color = {0.2f, 0.1f, 0.22f, 0.6f}});

    GameObject& box = UiObject(world, "Box", canvas, {.at = {0, 40}, .size = {1000, 1500}});
    box.Add<Image>({.sprite = ui.panel, .type = ImageType::Sliced});
    Image& ribbon = UiPicture(world, "Ribbon", box.transform(), {.at = {0, 740}, .size = {720, 150}}, ui.ribbon);
    UiLabel(world, "Title", ribbon.transform(), {.at = {0, 10}, .size = {600, 100}}, "Daily Rewards", {.size = 60});
    window.buttonCloseWindow = UiButton(world, "CloseWindowBtn", box.transform(),
                                        {.at = {440, 700}, .size = {120, 120}}, ui.close, nullptr);

    // The cards scroll up and down in three columns.
    GameObject& view = UiObject(world, "Scroll", box.transform(), {.at = {0, 120}, .size = {860, 1000}});
    // Clips the cards to the scroll area, so rows moved out of it do not run over the ribbon or
    // the buttons.
    view.AddComponent<RectMask2D>();
    // Anchor and pivot are both at the top edge, so the list hangs from the top of the view and
    // grows downwards as rows are added.
    GameObject& days = UiObject(world, "Days", view.transform(),
                                {.size = {860, 1000}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}});
    // Three cards need 3 x 250 + 2 x 30 + 2 x 20 = 850 units, which fits the 860 wide view. Seven
    // cards make three rows of 3 x 300 + 2 x 30 + 2 x 20 = 1000 units, the view's exact height; a
    // tenth day would start a fourth row and need scrolling.
    window.dailyRewardsGroup = days.Add<LayoutGroup>({.kind = LayoutKind::Grid,
                                                      .padding = {.left = 20, .right = 20, .top = 20, .bottom = 20},
                                                      .spacing = {30, 30},
                                                      .cellSize = kCard,
                                                      .constraintCount = 3,
                                                      .childAlignment = TextAnchor::UpperCenter,
                                                      .fitContent = true});
    window.scrollRect = view.Add<ScrollRect>({.content = Ref<RectTransform>(AsRect(days)), .horizontal = false});
    // Parented to the canvas and not to the grid, so the template takes no cell among the days.
    window.dailyRewardPrefab = CardTemplate(world, canvas, ui);

    window.textTimeDue = UiLabel(world, "TimeDue", box.transform(), {.at = {0, -470}, .size = {940, 70}}, "",
                                 {.size = 34, .color = kInk});
    window.buttonClaim = UiButton(world, "ClaimBtn", box.transform(), {.at = {0, -620}, .size = {420, 150}},
                                  ui.claimButton, nullptr);
    // Has the same place and size as the claim button, so only one of the two should be visible at
    // a time.
    window.buttonClose = UiButton(world, "CloseBtn", box.transform(), {.at = {0, -620}, .size = {420, 150}},
                                  ui.okButton, nullptr);
    DebugPanel(world, window, box.transform(), ui);
    window.isDebug = false;
    RewardPanel(world, window, canvas, ui);
    // After a claim the reward's OK goes back to the calendar, where the day
    // now shows its tick; the window still opens by itself only when a
    // reward is due.
    calendar.onClaimPrize.AddListener([kept = Ref<DailyRewards>(calendar)](int) {
        if (DailyRewards* c = kept.get()) c->keepOpen = true;
    });
    return window;
}

}  // namespace content
