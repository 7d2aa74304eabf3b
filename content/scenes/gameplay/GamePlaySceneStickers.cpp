// Stickers and the charm. The sticker template carries the picture, the drag
// and the "Sticker" tag, and as its first child the handle group: the tick
// (confirm), the cross (remove) and the rotate handle. The charm template
// shows its picture on its first child.
//
// Stage wiring (docs/content.md): the decorating stage's Next button stays
// on screen into the sticker stage and is its Next as well; pressed there it
// fixes the stickers, starts the show and brings up the charm column, whose
// own Next fixes the charm and starts the show again. So every branch of the
// Next button is met on the way.
#include "content/scenes/dialogs/DialogPanels.h"
#include "content/scenes/gameplay/GamePlayCharmHang.h"
#include "content/scenes/gameplay/GamePlayCompanion.h"
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "content/scenes/gameplay/GamePlayUprightHandles.h"
#include "content/scenes/shared/ScreenFit.h"
#include "decorate/StickerHandler.h"
#include "decorate/keyChainDrag.h"
#include "decorate/rotate.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {
namespace {

constexpr float kStickerBox = 2.4f;  // the sticker pictures' size, world units at scale 1
constexpr float kHandleBox = 0.8f;
constexpr float kSliderMin = 0.5f, kSliderMax = 1.6f, kSliderStart = 1.0f;

GameObject& Handle(GamePlayBuild& b, Transform& group, const std::string& name, Vector3 at, const SpriteRef& look) {
    GameObject& h = WorldSprite(b.world, name, &group, at, look, 11);
    h.Add<BoxCollider2D>({.size = {kHandleBox, kHandleBox}});
    return h;
}

void MakeStickerTemplate(GamePlayBuild& b) {
    const float half = kStickerBox / 2;
    GameObject& sticker = WorldSprite(b.world, "StickerPref", nullptr, {}, nullptr, 10);
    sticker.SetTag("Sticker");
    // Sized here: the picture is given after the copy wakes.
    sticker.Add<BoxCollider2D>({.size = {kStickerBox, kStickerBox}});
    GameObject& handles = b.world.Create("Handles", &sticker.transform());
    const UiArt& art = b.art.common.ui;
    GameObject& frame = WorldSprite(b.world, "Frame", &handles.transform(), {}, art.handleFrame, 11);
    if (art.handleFrame) {
        const float fit = kStickerBox / art.handleFrame->size().x;
        frame.transform().SetLocalScale({fit, fit, 1});
    }
    Handle(b, handles.transform(), "Cross", {-half, half, 0}, art.crossHandle).AddComponent<StickerHandler>();
    Handle(b, handles.transform(), "Tick", {half, half, 0}, art.tickHandle).AddComponent<StickerHandler>();
    Handle(b, handles.transform(), "Rotate", {half, -half, 0}, art.rotateHandle).AddComponent<rotate>();
    handles.AddComponent<GamePlayUprightHandles>().frame = frame;
    sticker.AddComponent<keyChainDrag>();
    sticker.SetActive(false);
    b.driver.stickerPref = sticker;
}

void MakeCharmTemplate(GamePlayBuild& b) {
    // The charm hangs from its ring (the pictures' pivot), shown at 0.3.
    GameObject& charm = b.world.Create("HangingPref");
    const SpriteList& charms = b.art.common.items.charms;
    const Rect picture = charms.empty() || !charms.front() ? Rect{-1, -4, 2, 4} : charms.front()->localBounds();
    WorldSprite(b.world, "CharmPicture", &charm.transform(), {}, nullptr, order::kCharm);
    // A press goes to what is drawn on top: the root takes the picture's order.
    charm.Add<SpriteRenderer>({.sortingOrder = order::kCharm});
    charm.Add<BoxCollider2D>({.size = {picture.width, picture.height},
                              .offset = {picture.x + picture.width / 2, picture.y + picture.height / 2}});
    charm.AddComponent<keyChainDrag>();
    if (b.charmRing) charm.AddComponent<GamePlayCharmHang>().ring = *b.charmRing;
    charm.SetActive(false);
    b.driver.hangingPref = charm;
}

void MakeSizeSlider(GamePlayBuild& b, Transform& parent, float above) {
    GameObject& root = UiObject(b.world, "SizeSlider", parent,
                                {.at = {-130, above}, .size = {560, 64}, .anchor = {0.5f, 0}}, /*shown=*/false);
    // A small and a big heart at the ends say what the slider does.
    UiPicture(b.world, "Small", root.transform(), {.at = {-318, 0}, .size = {44, 44}}, b.art.common.ui.heart);
    UiPicture(b.world, "Large", root.transform(), {.at = {334, 0}, .size = {76, 76}}, b.art.common.ui.heart);
    Image& track = UiPicture(b.world, "Background", root.transform(), {.size = {560, 30}}, b.art.common.ui.sliderTrack,
                             true);
    track.type = ImageType::Sliced;
    GameObject& fillArea = UiObject(b.world, "Fill Area", root.transform(), {.size = {540, 22}});
    GameObject& fill = UiObject(b.world, "Fill", fillArea.transform(), {.size = {0, 0}});
    fill.Add<Image>({.sprite = b.art.common.ui.sliderFill, .raycastTarget = false, .type = ImageType::Sliced});
    GameObject& slideArea = UiObject(b.world, "Handle Slide Area", root.transform(), {.size = {500, 64}});
    GameObject& handle = UiObject(b.world, "Handle", slideArea.transform(), {.size = {72, 8}});
    handle.Add<Image>({.sprite = b.art.common.ui.sliderHandle});
    b.driver._slider = root.Add<Slider>({.fillRect = Ref<RectTransform>(AsRect(fill)),
                                         .handleRect = Ref<RectTransform>(AsRect(handle)),
                                         .minValue = kSliderMin,
                                         .maxValue = kSliderMax,
                                         .value = kSliderStart});
}

// During the show the charms stand in a column at the right of the stage,
// with their Next under it.
void MakeCharmScroller(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    Scroller column = UiScroller(
        b.world, "HangingScroller", *b.ui,
        {.at = {-14, 90}, .size = {kItemSize + 28, 940}, .anchor = {1, 0.5f}, .pivot = {1, 0.5f}},
        {.backing = b.art.common.ui.scroller, .itemSize = kItemSize, .spacing = 14, .vertical = true});
    const ItemArt& items = b.art.common.items;
    for (size_t i = 0; i < items.charms.size(); ++i)
        UiPictureItem(b.world, *column.content, "Charm" + std::to_string(i), items.slot, items.charms[i], kItemSize, 18,
                      b.Call(&PhoneCaseManagerScript::HangingButtonPressed));
    // Its Next shows the case off again with the charm; the done button comes
    // after it, lower down, so the two read as steps, not as two ways out.
    Button& show = dialogs::LabelButton(b.world, column.root->transform(), "CharmNext",
                                        {.at = {4, -85}, .size = {230, 110}, .anchor = {1, 0}, .pivot = {1, 0.5f}},
                                        b.art.common.ui.buttonPink, "Show it",
                                        b.Call(&PhoneCaseManagerScript::NextScrollerBtn));
    if (auto* words = show.transform().childCount() > 0 ? show.transform().GetChild(0)->GetComponent<Text>() : nullptr)
        words->fontSize = 44;
    d.hangingScroller = *column.root;
    // The charm stage keeps the back button where every stage has it.
    column.root->AddComponent<GamePlayCompanion>().companion = d.backBtn;
}

void MakeStickerScroller(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    Scroller strip = UiScroller(b.world, "StickerScroller", *b.ui,
                                {.size = {1080, kScrollerHeight + 30}, .anchor = {0.5f, 0}, .pivot = {0.5f, 0}},
                                {.backing = b.art.common.ui.scroller, .itemSize = kItemSize, .spacing = kItemSpacing});
    SpanWidth(*strip.root);
    const ItemArt& items = b.art.common.items;
    for (size_t i = 0; i < items.stickers.size(); ++i)
        UiPictureItem(b.world, *strip.content, "Sticker" + std::to_string(i), items.slot, items.stickers[i], kItemSize,
                      14, b.Call(&PhoneCaseManagerScript::StickerButtonPressed));
    d.stickerScroller = *strip.root;
    MakeSizeSlider(b, strip.root->transform(), kScrollerHeight + 30 + 80);
}

}  // namespace

void BuildStickers(GamePlayBuild& b) {
    MakeStickerTemplate(b);
    MakeCharmTemplate(b);
    MakeCharmScroller(b);
    MakeStickerScroller(b);
}

}  // namespace content::gameplay
