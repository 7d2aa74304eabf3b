/*
 * Lays out the title and a status line, then adds the consent component on its own object and
 * configures it. The status text is set once: no handle to the label is kept or given to the
 * component, so a changing message would need new wiring.
 */
#include "content/scenes/startup/ConsentScene.h"

#include "content/GameData.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/menu/MenuSceneParts.h"
#include "flow/GDPRScript.h"
#include "platform/core/World.h"

using namespace engine;

namespace content {

void BuildConsentScene(World& world) {
    const CommonArt& art = ArtLibrary::Shared().Common();
    menus::Screen screen = menus::MakeScreen(world, art.backgrounds.menu);
    gameplay::UiPicture(world, "Logo", *screen.canvas, {.at = {0, 250}, .size = {900, 560}}, art.ui.logo);
    gameplay::UiLabel(world, "Status", *screen.canvas, {.at = {0, -720}, .size = {900, 80}},
                      "Checking privacy settings...", {.size = 44, .color = {0.36f, 0.23f, 0.43f, 1}, .bold = false});
    // A release build asks with the SDK's defaults.
    auto& gdpr = world.Create("GDPR").AddComponent<GDPRScript>();
    gdpr.TestCheck = false;
    gdpr._debugGeography = DebugGeography::Disabled;
    // Assigned whatever TestCheck says, so the test device id is present even with the test check
    // off.
    gdpr.testDeviceHashedId = data::kConsentTestDevice;
}

}  // namespace content
