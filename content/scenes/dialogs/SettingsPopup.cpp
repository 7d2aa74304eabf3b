/*
 * Places a settings button on the canvas, builds the popup on the shared dialogue frame and gives
 * both to a SettingPopHandler. The buttons the handler drives are made with no click action of
 * their own; it gets references to them instead. The privacy button is the exception and acts
 * through its own callback.
 */
#include "content/scenes/dialogs/SettingsPopup.h"

#include "audio/SettingPopHandler.h"
#include "content/art/Art.h"
#include "content/scenes/dialogs/DialogPanels.h"
#include "flow/PrivacyOptions.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;
using namespace content::gameplay;

namespace content {
namespace {

constexpr Color kInk{0.36f, 0.23f, 0.43f, 1};

// A round toggle whose first child, its off picture, covers it when off.
Button& Toggle(World& world, Transform& box, const char* name, const char* label, float x, const SpriteRef& on,
               const SpriteRef& off) {
    // The button's own face is the on picture; the off picture lies over it at the same size.
    Button& toggle = UiButton(world, name, box, {.at = {x, 60}, .size = {190, 190}}, on, nullptr);
    UiPicture(world, "Off", toggle.transform(), {.size = {190, 190}}, off);
    // The label goes on the box, not the toggle, so the off picture stays the toggle's first child
    // and does not cover the text.
    UiLabel(world, "Label", box, {.at = {x, -75}, .size = {240, 60}}, label, {.size = 42, .color = kInk});
    return toggle;
}

}  // namespace

SettingPopHandler& PlaceSettingsPopup(World& world, Transform& canvas, const UiArt& ui, const Place& button) {
    Button& open = UiButton(world, "SettingBtn", canvas, button, ui.settings, nullptr);
    auto popup = dialogs::MakeDialog(world, canvas, "SettingPop", ui, {.title = "Settings", .size = {900, 760}});
    // Shown and hidden at once, with its box at full size.
    popup.panel->SetActive(false);
    // The box reaches 450 across and 380 up from its centre, so this button, ending at 440 and
    // 370, stays 10 inside the corner.
    Button& close = UiButton(world, "CloseBtn", *popup.box, {.at = {380, 310}, .size = {120, 120}}, ui.close, nullptr);
    // The consent form said the choices can be changed here.
    dialogs::LabelButton(world, *popup.box, "PrivacyOptionsBtn", {.at = {0, -245}, .size = {520, 130}}, ui.buttonBlue,
                         "Privacy options", [&world] { privacy::ShowOptions(world); });

    // The handler has an object of its own, so hiding the panel does not switch it off too.
    auto& handler = world.Create("SettingPopHandler").AddComponent<SettingPopHandler>();
    handler.settingPop = *popup.panel;
    handler.settingOpen = open;
    handler.settingClose = close;
    // The toggles stand 270 apart and are 190 wide, which leaves gaps of 80 between them.
    handler.soundBtn = Toggle(world, *popup.box, "SoundBtn", "Sound", -270, ui.soundOn, ui.soundOff);
    handler.musicBtn = Toggle(world, *popup.box, "MusicBtn", "Music", 0, ui.musicOn, ui.musicOff);
    handler.vibrationBtn = Toggle(world, *popup.box, "VibrationBtn", "Vibration", 270, ui.vibrationOn, ui.vibrationOff);
    return handler;
}

}  // namespace content
