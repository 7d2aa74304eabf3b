/*
 * Creates the scene's UI elements and world sprites from a few nested builders. UI pieces all
 * start in UiObject, which places the rectangle; pictures, labels and buttons add their component
 * to it, and item buttons and scrollers are put together from those. A caller makes a scroller
 * first, then passes its content transform as the row for the item builders. Nothing is kept here
 * between calls: what is returned refers to objects created in the given world.
 */
#include "content/scenes/gameplay/GamePlaySceneParts.h"

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {

GameObject& UiObject(World& world, const std::string& name, Transform& parent, const Place& place, bool shown) {
    GameObject& o = CreateUIObject(world, name, &parent);
    RectTransform* rect = AsRect(o);
    // Both anchors sit on one point, so sizeDelta is the element's real size; with the anchors
    // apart it would be added to the stretched span.
    rect->anchorMin = rect->anchorMax = place.anchor;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.at;
    rect->sizeDelta = place.size;
    if (!shown) o.SetActive(false);
    return o;
}

Image& UiPicture(World& world, const std::string& name, Transform& parent, const Place& place, SpriteRef sprite,
                 bool hit) {
    return UiObject(world, name, parent, place).Add<Image>({.sprite = std::move(sprite), .raycastTarget = hit});
}

// The text takes no raycasts, so a label laid over a button leaves the press to the button.
Text& UiLabel(World& world, const std::string& name, Transform& parent, const Place& place, const std::string& text,
              const LabelStyle& style) {
    return UiObject(world, name, parent, place)
        .Add<Text>({.text = text,
                    .fontSize = style.size,
                    .color = style.color,
                    .alignment = style.alignment,
                    .bold = style.bold,
                    .raycastTarget = false});
}

// The two texts are separate components: a caller that changes the wording later has to set it on
// the root and on its first child, or the shadow shows the old words.
Text& UiShadowedLabel(World& world, const std::string& name, Transform& parent, const Place& place,
                      const std::string& text, const LabelStyle& style, Color shadow) {
    // A child is drawn over its parent, so the root carries the shadow and
    // its first child, a little up and to the left, the front text.
    LabelStyle back = style;
    back.color = shadow;
    Text& root = UiLabel(world, name, parent, place, text, back);
    // This Place keeps the default centre anchor and pivot, so the offset counts from the middle
    // of the shadow's rectangle, whatever anchor the root has.
    UiLabel(world, "Front", root.transform(), {.at = {-3, 4}, .size = place.size}, text, style);
    return root;
}

// The image goes on the button's own object, where callers such as UiPictureItem look it up again.
Button& UiButton(World& world, const std::string& name, Transform& parent, const Place& place, SpriteRef sprite,
                 std::function<void()> click) {
    GameObject& o = UiObject(world, name, parent, place);
    o.Add<Image>({.sprite = std::move(sprite)});
    auto& button = o.Add<Button>({});
    button.colors.pressedColor = {0.85f, 0.85f, 0.88f, 1};
    // An empty function is not registered, since calling one would throw; such a button can get
    // its listener later.
    if (click) button.onClick.AddListener(std::move(click));
    return button;
}

Button& UiItemButton(World& world, Transform& row, const std::string& name, const SpriteRef& frame,
                     const SpriteRef& thumbnail, float size, std::function<void()> click) {
    Button& button = UiButton(world, name, row, {.size = {size, size}}, frame, std::move(click));
    // A tenth is left free on each side: a size of 170 gives an inset of 17 and a thumbnail 136
    // across.
    const float inset = size * 0.1f;
    UiPicture(world, "Thumb", button.transform(), {.size = {size - 2 * inset, size - 2 * inset}}, thumbnail)
        .preserveAspect = true;
    return button;
}

// The card is the row's child and the button sits inside it, so the item's place in the row is the
// card's sibling index, not the button's. With size 170 and inset 14 the button is 142 across.
Button& UiPictureItem(World& world, Transform& row, const std::string& name, const SpriteRef& frame,
                      const SpriteRef& picture, float size, float inset, std::function<void()> click) {
    Image& card = UiPicture(world, name + "Card", row, {.size = {size, size}}, frame);
    Button& button = UiButton(world, name, card.transform(), {.size = {size - 2 * inset, size - 2 * inset}}, picture,
                              std::move(click));
    // UiButton has just added the Image, so the lookup needs no null test.
    button.GetComponent<Image>()->preserveAspect = true;
    return button;
}

Scroller UiScroller(World& world, const std::string& name, Transform& parent, const Place& place,
                    const ScrollerLook& look) {
    GameObject& root = UiObject(world, name, parent, place, look.shown);
    // The backing takes raycasts so that a drag begun in a gap between items still lands on the
    // scroller.
    root.Add<Image>({.sprite = look.backing, .raycastTarget = true, .type = ImageType::Sliced});
    // The default Place is only a start: Stretch then makes the viewport fill the root, and the
    // mask clips the items to it.
    GameObject& viewport = UiObject(world, "Viewport", root.transform(), {});
    AsRect(viewport)->Stretch();
    viewport.AddComponent<RectMask2D>();
    // The items start at the top-left and the content grows to fit them.
    const Vector2 size = look.vertical ? Vector2{place.size.x, look.itemSize} : Vector2{look.itemSize, place.size.y};
    GameObject& content = UiObject(world, "Content", viewport.transform(),
                                   {.size = size, .anchor = {0, 1}, .pivot = {0, 1}});
    const float s = look.spacing;
    content.Add<LayoutGroup>({.kind = look.vertical ? LayoutKind::Vertical : LayoutKind::Horizontal,
                              .padding = {.left = s, .right = s, .top = s, .bottom = s},
                              .spacing = {s, s},
                              .childAlignment = look.vertical ? TextAnchor::UpperCenter : TextAnchor::MiddleLeft,
                              .fitContent = true});
    // Added last because it needs references to the finished content and viewport; only the axis
    // the items run along can scroll.
    root.Add<ScrollRect>({.content = Ref<RectTransform>(AsRect(content)),
                          .viewport = Ref<RectTransform>(AsRect(viewport)),
                          .horizontal = !look.vertical,
                          .vertical = look.vertical});
    return {&root, &content.transform()};
}

GameObject& WorldSprite(World& world, const std::string& name, Transform* parent, Vector3 at, SpriteRef sprite,
                        int sortingOrder, Color color) {
    GameObject& o = world.Create(name, parent);
    // Set after parenting, so the position is relative to the parent; with a null parent it is the
    // world position.
    o.transform().SetLocalPosition(at);
    o.Add<SpriteRenderer>({.sprite = std::move(sprite), .color = color, .sortingOrder = sortingOrder});
    return o;
}

}  // namespace content::gameplay
