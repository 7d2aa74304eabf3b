// The final show and the completion panel. The show's UI layer crowns the
// stage with a ribbon and the like counter; three hearts pop in down the
// left side; confetti bursts from both bottom corners; a pulsing done button
// opens the completion panel, which names the coins and credits them when
// declined. The panel keeps a place for the double-coins button.
#include "content/scenes/gameplay/GamePlayCoinFlight.h"
#include "content/scenes/gameplay/GamePlayCompanion.h"
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "content/scenes/shared/ScreenFit.h"
#include "economy/CoinsHandler.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {
namespace {

constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};
constexpr Color kShadowInk{0.55f, 0.2f, 0.38f, 0.55f};

ParticleSystemProps Confetti(const SpriteRef& piece) {
    return {.main = {.duration = 2.5f,
                     .loop = false,
                     .playOnAwake = false,
                     .startLifetime = {2.2f, 3.4f},
                     .startSpeed = {9, 15},
                     .startSize = {0.25f, 0.55f},
                     .startRotation = {0, 360},
                     .gravityModifier = 0.55f,
                     .worldSpace = true},
            .emission = {.rateOverTime = 0, .bursts = {{.time = 0, .count = 45}, {.time = 0.35f, .count = 30}}},
            .shape = {.angle = 18, .radius = 0.3f},
            .overLifetime = {.endAlpha = 0.2f, .rotationSpeed = 240},
            .sprite = piece,
            .sortingOrder = order::kFinalParticles};
}

Ref<ParticleSystem> MakeConfettiCannon(GamePlayBuild& b, const std::string& name, Vector3 at, float aim,
                                       const SpriteRef& piece) {
    GameObject& cannon = b.world.Create(name, at);
    cannon.transform().SetLocalRotation(aim);
    auto& particles = cannon.Add<ParticleSystem>(Confetti(piece));
    cannon.SetActive(false);
    return particles;
}

SpriteRef Pick(const SpriteList& list, size_t i) { return list.empty() ? nullptr : list[i % list.size()]; }

void MakeStage(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    const ShowArt& art = b.art.common.show;
    const SpriteList& confetti = b.art.common.effects.confetti;
    d.finalParticle_1 = MakeConfettiCannon(b, "FinalParticle1", {-5.2f, -9.5f, 0}, -28, Pick(confetti, 0));
    d.finalParticle_2 = MakeConfettiCannon(b, "FinalParticle2", {5.2f, -9.5f, 0}, 28, Pick(confetti, 1));

    GameObject& layer = UiObject(b.world, "FinalCanvas", *b.ui, {}, /*shown=*/false);
    AsRect(layer)->Stretch();
    // Rays behind the case while the show's layer is up (the UI lies over
    // the world, so they are a world sprite that comes and goes with it).
    GameObject& rays = WorldSprite(b.world, "StageRays", nullptr, {0, -1.23f, 0}, art.stageRays, order::kBoard);
    rays.SetActive(false);
    layer.AddComponent<GamePlayCompanion>().companion = rays;

    Image& ribbon = UiPicture(b.world, "Ribbon", layer.transform(),
                              {.at = {0, -235}, .size = {700, 150}, .anchor = {0.5f, 1}}, b.art.common.ui.ribbon);
    UiLabel(b.world, "Title", ribbon.transform(), {.at = {0, 10}, .size = {560, 100}}, "Amazing!",
            {.size = 68, .color = {1, 1, 1, 1}});
    Image& counter = UiPicture(b.world, "LikesRow", layer.transform(),
                               {.at = {0, -375}, .size = {420, 120}, .anchor = {0.5f, 1}}, art.likeCounter);
    d.likesTxt = UiLabel(b.world, "LikesTxt", counter.transform(), {.at = {45, 0}, .size = {280, 100}}, "0",
                         {.size = 62, .color = kInk});

    // The badge takes the counter's place once it has run, under the ribbon
    // rather than over it.
    GameObject& likes = UiObject(b.world, "LikesObj", layer.transform(),
                                 {.at = {0, -440}, .size = {390, 240}, .anchor = {0.5f, 1}}, /*shown=*/false);
    auto& putAway = likes.AddComponent<GamePlayCompanion>();
    putAway.companion = counter.gameObject();
    putAway.hides = true;
    d.likeImage = likes.Add<Image>({.sprite = Pick(art.likeBadges, 0), .raycastTarget = false});
    d.LikesObj = likes;
    d.likesSprite = art.likeBadges;
    d.finalCanvas = layer;

    GameObject& hearts = UiObject(b.world, "HeartParent", *b.ui, {}, /*shown=*/false);
    AsRect(hearts)->Stretch();
    const Vector2 places[] = {{-420, 330}, {-452, 40}, {-418, -250}};
    for (int i = 0; i < 3; ++i) {
        Image& heart = UiPicture(b.world, "Heart" + std::to_string(i), hearts.transform(),
                                 {.at = places[i], .size = {200, 180}}, art.heart);
        heart.transform().SetLocalScale({0, 0, 0});  // grows in during the show
    }
    d.heartParent = hearts;

    Button& done = UiButton(b.world, "DoneBtn", *b.ui, {.at = {0, 120}, .size = {420, 150}, .anchor = {0.5f, 0}},
                            b.art.common.ui.doneButton, nullptr);
    done.gameObject().SetActive(false);
    d.doneBtn = done.gameObject();
}

void MakeCompletionPanel(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    const UiArt& ui = b.art.common.ui;
    const ShowArt& show = b.art.common.show;
    GameObject& panel = UiObject(b.world, "ComplatePanel", *b.ui, {}, /*shown=*/false);
    AsRect(panel)->Stretch();
    ReachEdges(panel);
    GameObject& box = UiObject(b.world, "Box", panel.transform(), {.at = {0, 20}, .size = {880, 1000}});
    // The shade behind the box takes every press, so nothing under it reacts.
    panel.Add<Image>({.color = {0.2f, 0.1f, 0.22f, 0.55f}, .raycastTarget = true});
    box.Add<Image>({.sprite = ui.panel, .type = ImageType::Sliced});
    UiPicture(b.world, "Banner", box.transform(), {.at = {0, 470}, .size = {700, 180}}, show.completeBanner);
    Image& coins = UiPicture(b.world, "Coins", box.transform(), {.at = {0, 230}, .size = {320, 220}}, show.coinBurst);
    d.coinsShowTxt = UiShadowedLabel(b.world, "CoinsShowTxt", box.transform(), {.at = {0, 30}, .size = {760, 150}},
                                     "You Have Earned 0 Coins", {.size = 60, .color = kInk}, kShadowInk);

    GameObject& balanceRow = UiObject(b.world, "BalanceRow", box.transform(), {.at = {0, -85}, .size = {600, 70}});
    UiLabel(b.world, "BalanceLabel", balanceRow.transform(), {.at = {-80, 0}, .size = {330, 60}},
            "Your coins:", {.size = 40, .color = kInk, .alignment = TextAnchor::MiddleRight});
    UiPicture(b.world, "Coin", balanceRow.transform(), {.at = {130, 0}, .size = {60, 60}}, ui.coin);
    Text& balance = UiLabel(b.world, "BalanceTxt", balanceRow.transform(), {.at = {250, 0}, .size = {180, 60}}, "0",
                            {.size = 44, .color = kInk, .alignment = TextAnchor::MiddleLeft});
    if (b.wallet) b.wallet->txt_2 = balance;

    // Where the double-coins offer goes.
    UiObject(b.world, "DoubleCoinsSlot", box.transform(), {.at = {0, -230}, .size = {420, 150}});
    // Declining the offer is how the coins are collected, so it says so.
    Button& collect = UiButton(b.world, "NoThanksBtn", box.transform(), {.at = {0, -400}, .size = {420, 150}},
                               ui.buttonGreen, b.Call(&PhoneCaseManagerScript::NoThanksBtnPressed));
    collect.GetComponent<Image>()->type = ImageType::Sliced;
    UiLabel(b.world, "Label", collect.transform(), {.at = {0, 6}, .size = {380, 120}}, "Collect", {.size = 54});
    d.complatePanel = panel;

    // Coins fly from the heap to the counter whenever the balance grows.
    auto& flight = b.world.Create("CoinFlight").AddComponent<GamePlayCoinFlight>();
    flight.from = coins.transform();
    flight.layer = *b.ui;
    if (Transform* pill = b.ui->Find("CoinPill")) flight.to = *pill;
    flight.coin = ui.coin;
}

}  // namespace

void BuildFinalShow(GamePlayBuild& b) {
    MakeStage(b);
    MakeCompletionPanel(b);
}

}  // namespace content::gameplay
