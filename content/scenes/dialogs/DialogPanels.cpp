/*
 * Builds the frame that the small dialogues share. MakeDialog makes a hidden full-screen shade
 * and, inside it, a box with a ribbon, title, optional icon and message, then returns pointers to
 * the panel and the box. The caller adds its own controls to the box, for instance with
 * LabelButton, and shows or hides the panel.
 */
#include "content/scenes/dialogs/DialogPanels.h"

#include "content/art/Art.h"
#include "content/scenes/shared/ScreenFit.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;
using namespace content::gameplay;

namespace content::dialogs {
namespace {
constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};
constexpr Color kShade{0.2f, 0.1f, 0.22f, 0.55f};
}  // namespace

Dialog MakeDialog(World& world, Transform& canvas, const std::string& name, const UiArt& ui, const DialogLook& look) {
    GameObject& panel = UiObject(world, name, canvas, {}, /*shown=*/false);
    AsRect(panel)->Stretch();
    ReachEdges(panel);
    panel.Add<Image>({.color = kShade, .raycastTarget = true});
    GameObject& box = UiObject(world, "Box", panel.transform(), {.size = look.size});
    box.Add<Image>({.sprite = ui.panel, .type = ImageType::Sliced});
    // Heights are measured down from the box's upper edge: with the default height of 820, top is
    // 410, so the ribbon sits at 400, the icon at 180 and the message at -20.
    const float top = look.size.y / 2;
    Image& ribbon = UiPicture(world, "Ribbon", box.transform(), {.at = {0, top - 10}, .size = {640, 140}}, ui.ribbon);
    UiLabel(world, "Title", ribbon.transform(), {.at = {0, 10}, .size = {560, 90}}, look.title, {.size = 46});
    // Without an icon its place stays empty; the message does not move up.
    if (look.icon)
        UiPicture(world, "Icon", box.transform(), {.at = {0, top - 230}, .size = {170, 170}}, look.icon)
            .preserveAspect = true;
    UiLabel(world, "Message", box.transform(), {.at = {0, top - 430}, .size = {look.size.x - 100, 220}}, look.message,
            {.size = 40, .color = kInk});
    return {&panel, &box.transform()};
}

Button& LabelButton(World& world, Transform& parent, const std::string& name, const Place& place, const SpriteRef& face,
                    const std::string& label, std::function<void()> click) {
    Button& button = UiButton(world, name, parent, place, face, std::move(click));
    button.GetComponent<Image>()->type = ImageType::Sliced;
    UiLabel(world, "Label", button.transform(), {.at = {0, 6}, .size = place.size}, label, {.size = 50});
    return button;
}

}  // namespace content::dialogs
