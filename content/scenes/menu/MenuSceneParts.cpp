/*
 * Holds the building blocks shared by the screens outside the game itself. MakeScreen lays the
 * ground and returns the canvas, to which a scene then adds its icon buttons and notices. Clicks
 * made by OpenWithoutAds go through the static SceneManagerHandler instance, so a scene that uses
 * them also calls MakeSceneSwitcher.
 */
#include "content/scenes/menu/MenuSceneParts.h"

#include "content/art/ArtLibrary.h"
#include "content/scenes/shared/ScreenFit.h"
#include "flow/SceneManagerHandler.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventDispatcher.h"

using namespace engine;

namespace content::menus {
namespace {
constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};
}  // namespace

Screen MakeScreen(World& world, const SpriteRef& backdrop) {
    MakeSceneCamera(world, {0.99f, 0.93f, 0.91f, 1});
    // Under world objects such as the loading screen's traveller.
    WorldBackdrop(world, "Backdrop", backdrop, -20);
    world.Create("EventSystem").Add<UIEventDispatcher>();
    GameObject& canvas = CreateUIObject(world, "Canvas");
    canvas.Add<Canvas>(FittedCanvas());
    return {&canvas.transform()};
}

void MakeSceneSwitcher(World& world) { world.Create("SceneManager").AddComponent<SceneManagerHandler>(); }

std::function<void()> OpenWithoutAds(const char* scene) {
    // Only the pointer is captured, not the text, so the name must outlive the button; a string
    // constant does.
    return [scene] {
        // The switcher is looked up when the click comes, so it may be created after the button;
        // without one the click does nothing.
        if (SceneManagerHandler* s = SceneManagerHandler::instance.get()) s->SceneCallingWithoutads(scene);
    };
}

Button& IconButton(World& world, Transform& canvas, const std::string& name, const std::string& label, int place,
                   const SpriteRef& icon, std::function<void()> click) {
    constexpr float kStep = 260, kRowY = -560;
    // Centres the row on the canvas: with four places, 0 to 3 give x = -390, -130, 130 and 390. A
    // place outside that range is not caught and lands beyond the row.
    const float x = (static_cast<float>(place) - (kIconPlaces - 1) / 2.0f) * kStep;
    Button& button =
        gameplay::UiButton(world, name, canvas, {.at = {x, kRowY}, .size = {170, 170}}, icon, std::move(click));
    // The button's lower edge is 85 units below its centre and the label is 60 high, so -115 sets
    // the label directly under it. A width of one step lets neighbouring labels touch but not
    // overlap.
    gameplay::UiLabel(world, "Label", button.transform(), {.at = {0, -115}, .size = {kStep, 60}}, label,
                      {.size = 36, .color = {0.36f, 0.23f, 0.43f, 1}});
    return button;
}

Notice MakeNotice(World& world, Transform& canvas, const std::string& name, const std::string& title,
                  const std::string& text, const SpriteRef& buttonArt, bool shown) {
    const UiArt& ui = ArtLibrary::Shared().Common().ui;
    GameObject& layer = gameplay::UiObject(world, name, canvas, {}, shown);
    // The canvas is laid out in the safe area, so filling it alone would leave the screen's
    // borders undimmed; the next step deals with those.
    AsRect(layer)->Stretch();
    ReachEdges(layer);
    // The dimmer takes the pointer, so nothing behind the notice is pressed.
    layer.Add<Image>({.color = {0.1f, 0.05f, 0.15f, 0.55f}, .raycastTarget = true});
    GameObject& panel = gameplay::UiObject(world, "Panel", layer.transform(), {.size = {900, 1000}});
    panel.Add<Image>({.sprite = ui.panel, .type = ImageType::Sliced});
    gameplay::UiLabel(world, "Title", panel.transform(), {.at = {0, 360}, .size = {760, 120}}, title,
                      {.size = 72, .color = kInk});
    gameplay::UiLabel(world, "Text", panel.transform(), {.at = {0, 40}, .size = {760, 480}}, text,
                      {.size = 44, .color = kInk, .bold = false});
    // The button has no action yet: closing the notice is left to the caller, which adds a
    // listener to the returned button.
    Button& button = gameplay::UiButton(world, "OkBtn", panel.transform(), {.at = {0, -340}, .size = {420, 150}},
                                        buttonArt, {});
    // Plain pointers to objects that belong to the world. A callback that may run later should
    // hold a Ref and test it, as the main menu does.
    return {&layer, &button};
}

}  // namespace content::menus
