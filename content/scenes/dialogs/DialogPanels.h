// The look of the game's small dialogue panels (locked items, adverts, the
// settings): a shade over the whole screen that takes every press, and a
// cream box (the panel's first child, which pops in and out) with a title,
// an icon, a message and buttons with their label on a coloured face.
#pragma once
#include <functional>
#include <string>

#include "content/scenes/gameplay/GamePlaySceneParts.h"

namespace content {
struct UiArt;
}

namespace content::dialogs {

using gameplay::SpriteRef;

struct DialogLook {
    std::string title{};
    std::string message{};
    SpriteRef icon{};
    engine::Vector2 size{860, 820};
};

struct Dialog {
    engine::GameObject* panel = nullptr;  // starts hidden
    engine::Transform* box = nullptr;
};

Dialog MakeDialog(engine::World& world, engine::Transform& canvas, const std::string& name, const UiArt& ui,
                  const DialogLook& look);

// A labelled button on one of the art's coloured faces.
engine::Button& LabelButton(engine::World& world, engine::Transform& parent, const std::string& name,
                            const gameplay::Place& place, const SpriteRef& face, const std::string& label,
                            std::function<void()> click = {});

}  // namespace content::dialogs
