// What the screens around the game share: a camera over a full-screen
// backdrop (a world sprite, so world objects such as the loading screen's
// traveller and the case selection's hearts show above it), the event
// system, the canvas, and the scene switcher every switching scene holds.
#pragma once
#include <functional>
#include <string>

#include "content/scenes/gameplay/GamePlaySceneParts.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content::menus {

using gameplay::SpriteRef;

struct Screen {
    engine::Transform* canvas = nullptr;
};

// Camera, backdrop (a 1080 x 1920 UI picture shown as the world's
// background, covering the whole screen), "EventSystem" and "Canvas" (laid
// out in the safe area).
Screen MakeScreen(engine::World& world, const SpriteRef& backdrop);
// The "SceneManager" object with its SceneManagerHandler.
void MakeSceneSwitcher(engine::World& world);
// A button's click that opens a scene through the scene's switcher, without
// the loading screen.
std::function<void()> OpenWithoutAds(const char* scene);
// A dimmed full-screen layer holding a panel with a title, a text and one
// button; the layer is returned (hidden unless shown).
struct Notice {
    engine::GameObject* layer = nullptr;
    engine::Button* button = nullptr;
};
// The menu's row of round buttons, each with its label under it. The row has
// kIconPlaces places from the left: rate, privacy, more games, the player's
// own cases.
inline constexpr int kIconPlaces = 4;
engine::Button& IconButton(engine::World& world, engine::Transform& canvas, const std::string& name,
                           const std::string& label, int place, const SpriteRef& icon,
                           std::function<void()> click = {});

Notice MakeNotice(engine::World& world, engine::Transform& canvas, const std::string& name, const std::string& title,
                  const std::string& text, const SpriteRef& buttonArt, bool shown);

}  // namespace content::menus
