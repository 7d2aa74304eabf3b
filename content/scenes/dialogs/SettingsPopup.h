// The settings popup as any scene places it: a round settings button at
// `button` on the scene's canvas, and the popup with the sound, music and
// vibration toggles (each with its off picture as first child) and a close
// button, driven by a SettingPopHandler.
#pragma once
#include "content/scenes/gameplay/GamePlaySceneParts.h"

class SettingPopHandler;

namespace content {
struct UiArt;

SettingPopHandler& PlaceSettingsPopup(engine::World& world, engine::Transform& canvas, const UiArt& ui,
                                      const gameplay::Place& button);

}  // namespace content
