#include "content/scenes/caseselection/CaseSelectionScene.h"

#include <string>

#include "content/art/ArtCounts.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/menu/MenuSceneParts.h"
#include "content/scenes/shared/ScreenFit.h"
#include "flow/LevelSelection.h"
#include "flow/keys/SceneNames.h"
#include "gallery/FinishedCaseMark.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content {
namespace {

constexpr float kCaseY = -127;  // where the shown case rests (LevelSelection parks the rest at this height)
constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};

ParticleSystemProps Hearts(const SpriteRef& heart) {
    return {.main = {.duration = 1,
                     .loop = false,
                     .playOnAwake = false,
                     .startLifetime = {0.9f, 1.5f},
                     .startSpeed = {5, 10},
                     .startSize = {0.5f, 0.9f},
                     .startRotation = {-25, 25},
                     .gravityModifier = 0.35f,
                     .worldSpace = true},
            .emission = {.rateOverTime = 0, .bursts = {{.time = 0, .count = 28}}},
            .shape = {.angle = 50, .radius = 1.2f},
            .overLifetime = {.endAlpha = 0, .endSize = 0.6f},
            .sprite = heart,
            .sortingOrder = 10};
}

// A tick on a case finished before, and how many times, over the case
// (inside the row, which clips what lies past it).
void MarkIfFinished(World& world, Button& caseButton, int caseIndex, const UiArt& ui) {
    auto& mark = caseButton.gameObject().AddComponent<FinishedCaseMark>();
    mark.caseIndex = caseIndex;
    const Vector2 half = kCaseCanvasSize * 0.5f;
    mark.tick = gameplay::UiPicture(world, "FinishedTick", caseButton.transform(),
                                    {.at = {half.x - 40, half.y - 40}, .size = {130, 130}}, ui.tick)
                    .gameObject();
    mark.times = gameplay::UiLabel(world, "FinishedTimes", caseButton.transform(),
                                   {.at = {0, half.y + 55}, .size = {600, 70}}, "", {.size = 42, .color = kInk});
}

}  // namespace

void BuildCaseSelectionScene(World& world) {
    ArtLibrary& library = ArtLibrary::Shared();
    const CommonArt& art = library.Common();
    const UiArt& ui = art.ui;
    menus::Screen screen = menus::MakeScreen(world, art.backgrounds.caseSelect);
    Transform& canvas = *screen.canvas;
    menus::MakeSceneSwitcher(world);

    gameplay::UiLabel(world, "Title", canvas, {.at = {0, 760}, .size = {1000, 140}}, "Choose your case",
                      {.size = 84, .color = kInk});
    gameplay::UiButton(world, "BackBtn", canvas, {.at = {95, -95}, .size = {130, 130}, .anchor = {0, 1}}, ui.back,
                       menus::OpenWithoutAds(scenes::MainMenu));

    auto& selection = world.Create("LevelSelection").AddComponent<LevelSelection>();
    // The case buttons are the only children of their row, in catalogue
    // order, so a button's sibling index is its case's index.
    GameObject& row = gameplay::UiObject(world, "Cases", canvas, {.size = {1080, 1100}});
    // The row spans the screen and clips there, so the cases waiting off to
    // the sides stay hidden however wide the screen is.
    SpanWidth(row);
    row.AddComponent<RectMask2D>();
    for (int i = 0; i < kCaseCount; ++i) {
        Button& b = gameplay::UiButton(world, "Case" + std::to_string(i), row.transform(),
                                       {.at = {0, kCaseY}, .size = kCaseCanvasSize}, library.CasePreview(i), {});
        selection.levelBtns.push_back(b.gameObject());
        MarkIfFinished(world, b, i, ui);
    }
    selection.previousBtn = gameplay::UiButton(world, "PreviousBtn", canvas, {.at = {-430, kCaseY}, .size = {170, 170}},
                                               ui.previousArrow, {});
    selection.nextBtn = gameplay::UiButton(world, "NextBtn", canvas, {.at = {430, kCaseY}, .size = {170, 170}},
                                           ui.nextArrow, {});
    gameplay::UiLabel(world, "Hint", canvas, {.at = {0, -780}, .size = {1000, 90}}, "Tap the case to decorate it",
                      {.size = 48, .color = kInk, .bold = false});

    GameObject& hearts = world.Create("HeartParticle", Vector3{0, -1.3f, 0});
    selection.heartParticle = hearts.Add<ParticleSystem>(Hearts(art.effects.heart));
    hearts.SetActive(false);
}

}  // namespace content
