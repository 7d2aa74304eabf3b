// The settings popup: a button opens and closes it, three toggles switch
// sound effects, music and vibration. The choices are stored ("Sound",
// "Music", "Vibration") and applied as volumes: effects 1 or 0, the music on
// "BGSound" 0.5 or 0. The very first start stores all three as on. Each
// toggle's first child is its off indicator.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
}  // namespace engine

class SettingPopHandler : public engine::Component {
public:
    static constexpr float kMusicVolume = 0.5f;

    engine::Ref<engine::GameObject> settingPop;
    engine::Ref<engine::Button> settingOpen;
    engine::Ref<engine::Button> settingClose;
    engine::Ref<engine::Button> soundBtn;
    engine::Ref<engine::Button> musicBtn;
    engine::Ref<engine::Button> vibrationBtn;

    void Start() override;

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    void SettingPopFun();
    void SoundFun();
    void MusicFun();
    void VibrationFun();

    void SetEffectVolume(float volume);
    void SetMusicVolume(float volume);
    void ShowOff(const engine::Ref<engine::Button>& toggle, bool off);

    bool settingCheck = false;
};
