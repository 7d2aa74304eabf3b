/*
 * Builds a canvas, a stretched panel and one button inside it, ties the button's click to the
 * caller's function and the log, then steps the world so that the scene is ready for use.
 */
#include "tests/support/AutomationScene.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace testing_support {

void BuildAutomationScene(engine::World& world, std::function<void()> onYes) {
    using namespace engine;
    InstallUI(world);
    GameObject& canvas = CreateUIObject(world, "Canvas");
    canvas.Add<Canvas>({});
    GameObject& panel = CreateUIObject(world, "Panel", &canvas.transform());
    AsRect(panel)->Stretch();
    GameObject& yes = CreateUIObject(world, "YesBtn", &panel.transform());
    AsRect(yes)->sizeDelta = {300, 120};
    AsRect(yes)->anchoredPosition = {0, -400};
    yes.Add<Image>({});
    // onYes is empty by default, and calling an empty std::function throws, hence the test before
    // the call.
    yes.Add<Button>().onClick.AddListener([onYes = std::move(onYes)] {
        if (onYes) onYes();
        Log::Info("Yes pressed");
    });
    world.Step();
}

}  // namespace testing_support
