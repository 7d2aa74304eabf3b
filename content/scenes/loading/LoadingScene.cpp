/*
 * Builds the loading screen and hands its moving parts to LoadingSceneHandler. MakeScreen comes
 * first because the canvas it returns is the parent of the logo, the two overlays and the bar. The
 * overlays, the bar's fill and the heart are then stored in the handler's fields, while the rest
 * is fixed decoration that nothing here refers to again.
 */
#include "content/scenes/loading/LoadingScene.h"

#include "content/art/ArtLibrary.h"
#include "content/scenes/menu/MenuSceneParts.h"
#include "content/scenes/shared/SceneBanner.h"
#include "flow/LoadingSceneHandler.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace content {
namespace {
constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};
}

void BuildLoadingScene(World& world) {
    const CommonArt& art = ArtLibrary::Shared().Common();
    const UiArt& ui = art.ui;
    menus::Screen screen = menus::MakeScreen(world, art.backgrounds.loading);
    Transform& canvas = *screen.canvas;

    auto& handler = world.Create("LoadingSceneHandler").AddComponent<LoadingSceneHandler>();
    gameplay::UiPicture(world, "Logo", canvas, {.at = {0, 420}, .size = {900, 560}}, ui.logo);

    // The first loading screen of a run shows the plain overlay; the handler
    // switches to the advert notice from the second on.
    GameObject& plain = gameplay::UiObject(world, "Loading", canvas, {.at = {0, -560}, .size = {1000, 120}});
    gameplay::UiLabel(world, "Label", plain.transform(), {.size = {1000, 120}}, "Loading...",
                      {.size = 64, .color = kInk});
    // Sits at the same place as the plain overlay, so it starts hidden; with both shown the two
    // texts would lie on top of each other.
    GameObject& withAd = gameplay::UiObject(world, "LoadingAd", canvas, {.at = {0, -560}, .size = {1000, 160}},
                                            /*shown=*/false);
    gameplay::UiLabel(world, "Label", withAd.transform(), {.at = {0, 20}, .size = {1000, 90}}, "Loading...",
                      {.size = 64, .color = kInk});
    gameplay::UiLabel(world, "Notice", withAd.transform(), {.at = {0, -60}, .size = {1000, 70}}, "An advert may appear",
                      {.size = 40, .color = kInk, .bold = false});
    // The handler was created before the objects it works on, so its fields are filled in as these
    // come into being.
    handler.loading = plain;
    handler.loadingAd = withAd;

    // The 800 by 56 fill is centred in this 820 by 70 frame, which leaves a rim of 10 units at the
    // sides and 7 above and below.
    GameObject& frame = gameplay::UiObject(world, "BarFrame", canvas, {.at = {0, -720}, .size = {820, 70}});
    frame.Add<Image>({.sprite = ui.progressFrame, .raycastTarget = false, .type = ImageType::Sliced});
    // A horizontal fill of 0 starts the bar empty; as the fill is a child of the frame, moving the
    // frame takes it along.
    handler.fillBar = gameplay::UiObject(world, "BarFill", frame.transform(), {.size = {800, 56}})
                          .Add<Image>({.sprite = ui.progressFill,
                                       .raycastTarget = false,
                                       .type = ImageType::Filled,
                                       .fillMethod = FillMethod::Horizontal,
                                       .fillAmount = 0});

    // Starts off the left of the bar's row and travels to (4, -3.67).
    // The bottom band below the last line is the banner's.
    world.Create("Banner").AddComponent<SceneBanner>();
    // This is a world object outside the canvas, so its position is in world units and not in the
    // canvas units used above.
    GameObject& traveller = world.Create("ObjectTomove", Vector3{-4, -3.67f, 0});
    // Order 5 puts the heart in front of the backdrop, which MakeScreen places at -20.
    traveller.Add<SpriteRenderer>({.sprite = art.show.heart, .sortingOrder = 5});
    traveller.transform().SetLocalScale({0.6f, 0.6f, 1});
    handler.ObjectTomove = traveller;
}

}  // namespace content
