// Small builders the gameplay scene's files share: UI elements placed by
// anchor, position and size, pictures, labels, buttons, horizontal item
// scrollers, and world sprites. They only create and place objects; the
// scene files decide what goes where.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content::gameplay {

using SpriteRef = engine::AssetRef<engine::Sprite>;

// Where a UI element sits in its parent: anchor (fractions of the parent's
// rect), pivot, position from the anchor and size, in canvas units.
struct Place {
    engine::Vector2 at{};
    engine::Vector2 size{100, 100};
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
};

engine::GameObject& UiObject(engine::World& world, const std::string& name, engine::Transform& parent,
                             const Place& place, bool shown = true);
// A picture that the pointer passes through (unless hit is set).
engine::Image& UiPicture(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                         SpriteRef sprite, bool hit = false);

struct LabelStyle {
    float size = 48;
    engine::Color color{1, 1, 1, 1};
    bool bold = true;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};
engine::Text& UiLabel(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                      const std::string& text, const LabelStyle& style);
// A label over a darker copy of itself: the returned text is the shadow and
// its first child the front text (the completion panel's reward text carries
// its second text that way).
engine::Text& UiShadowedLabel(engine::World& world, const std::string& name, engine::Transform& parent,
                              const Place& place, const std::string& text, const LabelStyle& style,
                              engine::Color shadow);

// A button whose own image is `sprite`; the press darkens it a little.
engine::Button& UiButton(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                         SpriteRef sprite, std::function<void()> click);

// An item of a scroller whose button is its frame, the item's thumbnail
// drawn on it (the button's place among its siblings is the item's).
engine::Button& UiItemButton(engine::World& world, engine::Transform& row, const std::string& name,
                             const SpriteRef& frame, const SpriteRef& thumbnail, float size,
                             std::function<void()> click);
// An item whose button shows the item's own picture, on a frame card (the
// sticker and charm buttons hand their picture to what they make).
engine::Button& UiPictureItem(engine::World& world, engine::Transform& row, const std::string& name,
                              const SpriteRef& frame, const SpriteRef& picture, float size, float inset,
                              std::function<void()> click);

// A scroll view: the root (with its backing picture) and the row (or
// column) of items that scrolls inside it. Starts hidden unless shown.
struct Scroller {
    engine::GameObject* root = nullptr;
    engine::Transform* content = nullptr;
};
struct ScrollerLook {
    SpriteRef backing;
    float itemSize = 170;
    float spacing = 18;
    bool vertical = false;
    bool shown = false;
};
Scroller UiScroller(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                    const ScrollerLook& look);

// A world sprite at a local position under a parent (or at the root).
engine::GameObject& WorldSprite(engine::World& world, const std::string& name, engine::Transform* parent,
                                engine::Vector3 at, SpriteRef sprite, int sortingOrder,
                                engine::Color color = {1, 1, 1, 1});

}  // namespace content::gameplay
