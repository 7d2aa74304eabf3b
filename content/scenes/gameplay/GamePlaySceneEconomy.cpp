// What coins and adverts buy in the gameplay scene: coin-locked items at 500
// coins each (spread over every scroller, stickers included), advert-locked
// items (the last glitter behind the watch-advert panel, three textures
// behind a plain advert), the double-coins button on the completion panel,
// and their dialogues; the settings popup with its button beside the back
// button. Made last, so the dialogues lie over everything else.
//
// Lock overlays' names are their stored unlock keys: an item keeps its name
// for good, so new locks only ever join the lists.
#include <string>
#include <vector>

#include "content/scenes/dialogs/DialogPanels.h"
#include "content/scenes/dialogs/SettingsPopup.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "economy/ApplovinRewardHandler.h"
#include "economy/CoinsLockHandler.h"
#include "economy/RewardedHandler.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {
namespace {

using dialogs::DialogLook;
using dialogs::LabelButton;
using dialogs::MakeDialog;
using Overlays = std::vector<Ref<GameObject>>;

constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};

struct LockedItem {
    const char* kind;  // the scroller's name before "Scroller"
    int index;         // the item's place in its row
};

// An item of a scroller by kind and place ("Solid" 6); stickers sit on cards.
Button* ItemButton(GamePlayBuild& b, const std::string& kind, int index) {
    const std::string name = kind + std::to_string(index);
    const std::string row = "Canvas/" + kind + "Scroller/Viewport/Content/";
    GameObject* item = b.world.FindByPath(kind == "Sticker" ? row + name + "Card/" + name : row + name,
                                          /*includeInactive=*/true);
    Button* button = item ? item->GetComponent<Button>() : nullptr;
    if (!button) Log::Error("The gameplay scene has no item " + kind + std::to_string(index) + " to lock");
    return button;
}

// The lock over an item: its picture covers the item and takes the press.
GameObject& LockOverlay(GamePlayBuild& b, Button& item, const std::string& key, const SpriteRef& look,
                        std::function<void()> click) {
    GameObject& overlay = UiObject(b.world, key, item.transform(), {});
    AsRect(overlay)->Stretch();
    overlay.Add<Image>({.sprite = look});
    Button& press = overlay.Add<Button>({});
    if (click) press.onClick.AddListener(std::move(click));
    return overlay;
}

void PriceTag(GamePlayBuild& b, GameObject& overlay, int price) {
    Image& tag = UiPicture(b.world, "PriceTag", overlay.transform(), {.at = {0, -62}, .size = {150, 60}},
                           b.art.common.ui.priceTag);
    UiLabel(b.world, "Price", tag.transform(), {.at = {18, 0}, .size = {100, 50}}, std::to_string(price),
            {.size = 36, .color = kInk});
}

// Two-button dialogue: the buttons' faces and labels, left then right.
struct Choice {
    const char* name;
    const char* label;
    SpriteRef face;
};
std::pair<Button*, Button*> TwoButtons(GamePlayBuild& b, Transform& box, const Choice& left, const Choice& right) {
    const float y = -AsRect(box)->sizeDelta.y / 2 + 140;
    Button& l = LabelButton(b.world, box, left.name, {.at = {-190, y}, .size = {330, 140}}, left.face, left.label);
    Button& r = LabelButton(b.world, box, right.name, {.at = {190, y}, .size = {330, 140}}, right.face, right.label);
    return {&l, &r};
}
Button& OneButton(GamePlayBuild& b, Transform& box, const char* name, const char* label) {
    const float y = -AsRect(box)->sizeDelta.y / 2 + 140;
    return LabelButton(b.world, box, name, {.at = {0, y}, .size = {380, 140}}, b.art.common.ui.buttonGreen, label);
}

// The no-internet and no-reward dialogues every advert screen offers.
struct AdvertTrouble {
    GameObject* noNet;
    Button* noNetOk;
    GameObject* noReward;
    Button* noRewardOk;
};
AdvertTrouble MakeAdvertTrouble(GamePlayBuild& b, const std::string& prefix) {
    const UiArt& ui = b.art.common.ui;
    auto noNet = MakeDialog(b.world, *b.ui, prefix + "NoNetPanel", ui,
                            {.title = "No Internet",
                             .message = "Connect to the internet\nto watch an advert.",
                             .icon = ui.noInternet,
                             .size = {860, 760}});
    auto noReward = MakeDialog(b.world, *b.ui, prefix + "NoRewardPanel", ui,
                               {.title = "No Advert",
                                .message = "No advert is ready right now.\nPlease try again later.",
                                .icon = ui.adBadge,
                                .size = {860, 760}});
    return {noNet.panel, &OneButton(b, *noNet.box, "NoInternetBtn", "OK"), noReward.panel,
            &OneButton(b, *noReward.box, "NoAddAvailabeBtn", "OK")};
}

void MakeCoinLocks(GamePlayBuild& b) {
    const UiArt& ui = b.art.common.ui;
    auto& shop = b.world.Create("CoinsLockHandler").AddComponent<CoinsLockHandler>();
    const std::vector<LockedItem> items{
        {"Solid", 6},   {"Solid", 7},   {"Art", 4},     {"Art", 5},      {"Pattern", 5},  {"Solid", 13},
        {"Solid", 15},  {"Glitter", 8}, {"Mix", 7},     {"Mix", 9},      {"Art", 8},      {"Art", 9},
        {"Pattern", 8}, {"Pattern", 9}, {"Texture", 9}, {"Sticker", 22}, {"Sticker", 27}, {"Sticker", 31},
    };
    for (auto [kind, index] : items) {
        Button* item = ItemButton(b, kind, index);
        if (!item) continue;
        const int place = static_cast<int>(shop.lockButton.size());
        GameObject& overlay = LockOverlay(b, *item, std::string(kind) + "CoinLock" + std::to_string(index),
                                          ui.lockOverlay, [shop = Ref<CoinsLockHandler>(shop), place] {
                                              if (shop) shop->PurchaseFunctionCall(place);
                                          });
        PriceTag(b, overlay, CoinsLockHandler::kPrice);
        shop.lockButton.emplace_back(overlay);
    }

    auto purchase = MakeDialog(
        b.world, *b.ui, "PurchasePanel", ui,
        {.title = "Unlock Item", .message = "Unlock this item\nfor 500 coins?", .icon = ui.lock});
    auto [no, yes] = TwoButtons(b, *purchase.box, {"NoBtn", "NO", ui.buttonPink}, {"YesBtn", "YES", ui.buttonGreen});
    auto poor = MakeDialog(b.world, *b.ui, "NotEnoughCoins", ui,
                           {.title = "Not Enough Coins",
                            .message = "You need 500 coins.\nWatch an advert\nfor 200 coins?",
                            .icon = ui.coin});
    auto [ok, watch] = TwoButtons(b, *poor.box, {"OkBtn", "OK", ui.buttonPink},
                                  {"WatchAdBtn", "WATCH", ui.buttonOrange});
    const AdvertTrouble trouble = MakeAdvertTrouble(b, "Coins");
    shop.PurchasePanel = *purchase.panel;
    shop.NotEnoughCoins = *poor.panel;
    shop.NoNetPanel = *trouble.noNet;
    shop.NoRewardAvailabel = *trouble.noReward;
    shop.YesBtn = *yes;
    shop.NoBtn = *no;
    shop.OkBtn = *ok;
    shop.watchAdBtn = *watch;
    shop.NoInternetBtn = *trouble.noNetOk;
    shop.NoAddAvailabeBtn = *trouble.noRewardOk;
}

void MakeAdvertLocks(GamePlayBuild& b) {
    const UiArt& ui = b.art.common.ui;
    auto& handler = b.world.Create("ApplovinRewardHandler").AddComponent<ApplovinRewardHandler>();
    // Only the last of this list can be locked; the mix before it opens at start.
    const std::vector<LockedItem> items{{"Mix", 4}, {"Glitter", 5}};
    for (auto [kind, index] : items) {
        Button* item = ItemButton(b, kind, index);
        if (!item) continue;
        const int place = static_cast<int>(handler.lockButton.size());
        handler.lockButton.emplace_back(LockOverlay(b, *item, std::string(kind) + "AdLock" + std::to_string(index),
                                                    ui.adOverlay, [h = Ref<ApplovinRewardHandler>(handler), place] {
                                                        if (h) h->VideoBtnPressed(place);
                                                    }));
    }

    // The completion panel's offer, beside its no-thanks button.
    if (GameObject* slot = b.world.FindByPath("Canvas/ComplatePanel/Box/DoubleCoinsSlot", true)) {
        UiButton(b.world, "DoubleCoinsBtn", slot->transform(), {.size = {420, 150}}, ui.doubleCoinsButton,
                 [h = Ref<ApplovinRewardHandler>(handler)] {
                     if (h) h->DoubleUpCoindBtnPressed();
                 });
    } else {
        Log::Error("The completion panel has no place for the double-coins button");
    }

    auto watch = MakeDialog(
        b.world, *b.ui, "WatchAdPanel", ui,
        {.title = "Free Item", .message = "Watch an advert\nto unlock this item?", .icon = ui.adBadge});
    auto [no, yes] = TwoButtons(b, *watch.box, {"NoBtn", "NO", ui.buttonPink}, {"YesBtn", "WATCH", ui.buttonOrange});
    const AdvertTrouble trouble = MakeAdvertTrouble(b, "Advert");
    handler.WatchAdPanel = *watch.panel;
    handler.NoNetPanel = *trouble.noNet;
    handler.NoRewardAvailabel = *trouble.noReward;
    handler.YesBtn = *yes;
    handler.NoBtn = *no;
    handler.NoInternetBtn = *trouble.noNetOk;
    handler.NoAddAvailabeBtn = *trouble.noRewardOk;
}

void MakeSimpleAdvertLocks(GamePlayBuild& b) {
    auto& handler = b.world.Create("RewardedHandler").AddComponent<RewardedHandler>();
    handler._lockName = "TextureAdLock";
    // The handler names each overlay by its place in this list ("TextureAdLock0"
    // is the snake skin), so the order is kept and new places go at the end.
    for (int button : {6, 8, 10})
        if (Button* item = ItemButton(b, "Texture", button))
            handler.lockButton.emplace_back(LockOverlay(b, *item, "TextureAdLock", b.art.common.ui.adOverlay, nullptr));
}

}  // namespace

void BuildEconomy(GamePlayBuild& b) {
    // The reward relay lives on the ad manager's object, across scenes.
    MakeCoinLocks(b);
    MakeAdvertLocks(b);
    MakeSimpleAdvertLocks(b);
    PlaceSettingsPopup(b.world, *b.ui, b.art.common.ui, {.at = {250, -95}, .size = {130, 130}, .anchor = {0, 1}});
    // The button belongs to the top bar, under the later panels' shades.
    if (GameObject* back = b.driver.backBtn.get())
        if (GameObject* settings = b.world.FindByPath("Canvas/SettingBtn", true))
            settings->transform().SetSiblingIndex(back->transform().GetSiblingIndex() + 1);
}

}  // namespace content::gameplay
