// The interface of the decorating stages: the canvas, the top bar with the
// back button and the coins, the main item bar of decoration kinds, one item
// scroller per kind, and the Next button.
#include <memory>
#include <vector>

#include "audio/SoundCalls.h"
#include "content/GameData.h"
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "content/scenes/menu/DailyRewardsPanel.h"
#include "content/scenes/menu/MenuSceneParts.h"
#include "content/scenes/shared/ScreenFit.h"
#include "economy/CoinsHandler.h"
#include "flow/BackKeyButton.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {
namespace {

constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};
constexpr Color kAccent{0.93f, 0.27f, 0.55f, 1};

// One decoration kind: its main bar button and its scroller's items.
struct Kind {
    const char* name;
    const char* label;
    const SpriteList* thumbs;
    void (PhoneCaseManagerScript::*pick)(int);  // null: the texture buttons
};

void MakeTopBar(GamePlayBuild& b) {
    const UiArt& art = b.art.common.ui;
    menus::MakeSceneSwitcher(b.world);
    // Its click is the leave question's (GamePlaySceneLeave.cpp).
    Button& back = UiButton(b.world, "BackBtn", *b.ui, {.at = {95, -95}, .size = {130, 130}, .anchor = {0, 1}},
                            art.back, nullptr);
    // Esc does what the back button does, while it is shown.
    back.gameObject().AddComponent<BackKeyButton>();
    b.driver.backBtn = back.gameObject();

    // The pill draws its own coin at the left; the balance sits beside it.
    UiPicture(b.world, "CoinPill", *b.ui, {.at = {-195, -95}, .size = {340, 110}, .anchor = {1, 1}}, art.coinPill);
    PlaceCoinPlus(b.world, *b.ui, {-195, -95}, {1, 1});
    Text& balance = UiLabel(b.world, "CoinsTxt", *b.ui, {.at = {-185, -95}, .size = {190, 90}, .anchor = {1, 1}}, "0",
                            {.size = 56, .color = {1, 1, 1, 1}});
    GameObject& wallet = b.world.Create("CoinsHandler");
    b.wallet = &wallet.AddComponent<CoinsHandler>();
    b.wallet->txt_1 = balance;
}

void MakeScroller(GamePlayBuild& b, const Kind& kind, int index) {
    PhoneCaseManagerScript& d = b.driver;
    const ItemArt& items = b.art.common.items;
    Scroller strip = UiScroller(
        b.world, std::string(kind.name) + "Scroller", *b.ui,
        {.at = {0, kMainBarHeight - 10}, .size = {1080, kScrollerHeight}, .anchor = {0.5f, 0}, .pivot = {0.5f, 0}},
        {.backing = b.art.common.ui.scroller, .itemSize = kItemSize, .spacing = kItemSpacing});
    SpanWidth(*strip.root);
    // The texture buttons go by their place in the row (the first takes the
    // overlay off), the others by the index they pass.
    for (size_t i = 0; i < kind.thumbs->size(); ++i) {
        auto click = kind.pick ? b.Call(kind.pick, static_cast<int>(i))
                               : b.Call(&PhoneCaseManagerScript::TextureApplyingFun);
        Button& item = UiItemButton(b.world, *strip.content, std::string(kind.name) + std::to_string(i), items.slot,
                                    (*kind.thumbs)[i], kItemSize, std::move(click));
        // The chosen item of the row shows its highlighted frame.
        item.onClick.AddListener([row = Ref<Transform>(*strip.content), chosen = Ref<GameObject>(item.gameObject()),
                                  normal = items.slot, selected = items.slotSelected] {
            if (!row || !chosen) return;
            // Only the item frames change; anything else in the row keeps its picture.
            for (int k = 0; k < row->childCount(); ++k)
                if (auto* frame = row->GetChild(k)->GetComponent<Image>();
                    frame && (frame->sprite == normal || frame->sprite == selected))
                    frame->sprite = &row->GetChild(k)->gameObject() == chosen.get() ? selected : normal;
        });
    }
    if (static_cast<size_t>(index) >= d.PaintScroller.size()) d.PaintScroller.resize(index + 1);
    d.PaintScroller[static_cast<size_t>(index)] = *strip.root;
}

void MakeMainBar(GamePlayBuild& b, const std::vector<Kind>& kinds) {
    const ItemArt& items = b.art.common.items;
    GameObject& bar = UiObject(b.world, "MainItemBar", *b.ui,
                               {.size = {1080, kMainBarHeight}, .anchor = {0.5f, 0}, .pivot = {0.5f, 0}},
                               /*shown=*/false);
    bar.Add<Image>({.sprite = b.art.common.ui.itemBar, .type = ImageType::Sliced});
    // The bar lies on the screen's bottom edge; its tabs stay centred.
    SpanWidth(bar, {.top = false});
    const float step = 1040.0f / static_cast<float>(kinds.size());
    // The open tab stands out: a little bigger, its label in the accent colour.
    auto tabs = std::make_shared<std::vector<Ref<Button>>>();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const float x = -520 + step * (static_cast<float>(i) + 0.5f);
        const SpriteRef icon = i < items.categories.size() ? items.categories[i] : nullptr;
        Button& tab = UiButton(b.world, std::string(kinds[i].name) + "Tab", bar.transform(),
                               {.at = {x, 24}, .size = {112, 112}}, icon,
                               b.Call(&PhoneCaseManagerScript::MainitemButtonPressed, static_cast<int>(i)));
        tabs->push_back(tab);
        tab.onClick.AddListener([tabs, i] {
            for (size_t k = 0; k < tabs->size(); ++k) {
                Button* other = (*tabs)[k].get();
                if (!other) continue;
                const bool open = k == i;
                other->transform().SetLocalScale(open ? Vector3{1.1f, 1.1f, 1} : Vector3{1, 1, 1});
                Transform* label = other->transform().childCount() > 0 ? other->transform().GetChild(0) : nullptr;
                if (auto* words = label ? label->GetComponent<Text>() : nullptr) words->color = open ? kAccent : kInk;
            }
        });
        tab.GetComponent<Image>()->preserveAspect = true;
        UiLabel(b.world, "Label", tab.transform(), {.at = {0, -70}, .size = {step, 34}}, kinds[i].label,
                {.size = 26, .color = kInk});
    }
    b.driver.MainItemBar = bar;
}

// In the sticker stage the Next button moves up under the hint line, where
// no sticker or handle can reach (stickers stay within y -5..4), so a press
// on it never lands on a handle too.
void PlaceAboveStickers(const Ref<GameObject>& next) {
    auto* rect = next ? dynamic_cast<RectTransform*>(&next->transform()) : nullptr;
    if (!rect) return;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->anchoredPosition = {400, -330};
}

}  // namespace

Button& MakeNextButton(GamePlayBuild& b, Transform& parent, const std::string& name, const Place& place,
                       std::function<void()> click) {
    return UiButton(b.world, name, parent, place, b.art.common.ui.nextButton, std::move(click));
}

void BuildInterface(GamePlayBuild& b) {
    GameObject& canvas = CreateUIObject(b.world, "Canvas");
    canvas.Add<engine::Canvas>(FittedCanvas());
    b.ui = &canvas.transform();
    MakeTopBar(b);

    const ItemArt& items = b.art.common.items;
    // PaintScroller order: 3 must be the patterns and 4 the art.
    const std::vector<Kind> kinds{
        {"Solid", "Colors", &items.solid, &PhoneCaseManagerScript::SolidColorMaskingInstantiate},
        {"Glitter", "Glitter", &items.glitter, &PhoneCaseManagerScript::GlitterMaskingInstantiate},
        {"Mix", "Mixes", &items.mixColor, &PhoneCaseManagerScript::MixColorMaskingInstantiate},
        {"Pattern", "Laser", &items.pattern, &PhoneCaseManagerScript::PatternTextureClickFun},
        {"Art", "Art", &items.art, &PhoneCaseManagerScript::ArtColorMaskingInstantiate},
        {"Texture", "Textures", &items.texture, nullptr},  // the remove button first
    };
    for (size_t i = 0; i < kinds.size(); ++i) MakeScroller(b, kinds[i], static_cast<int>(i));
    MakeMainBar(b, kinds);
    // The Next of the decorating stage and, still on screen, of the sticker
    // stage; leaving the stickers brings the charm column up.
    auto next = [driver = Ref<PhoneCaseManagerScript>(b.driver)] {
        PhoneCaseManagerScript* d = driver.get();
        if (!d) return;
        d->NextScrollerBtn();
        if (d->scrollerCount == 1) PlaceAboveStickers(d->nextBtn);
        if (d->scrollerCount == 2)
            if (GameObject* charms = d->hangingScroller.get()) charms->SetActive(true);
    };
    b.driver.nextBtn =
        MakeNextButton(b, *b.ui, "NextBtn",
                       {.at = {400, kMainBarHeight + kScrollerHeight + 80}, .size = {230, 110}, .anchor = {0.5f, 0}},
                       next)
            .gameObject();
    b.driver.nextBtn->SetActive(false);
}

}  // namespace content::gameplay
