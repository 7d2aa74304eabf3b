/*
 * Ties the popup's buttons to stored preferences and live volumes. Start wires the buttons, hides
 * the popup, then either applies the stored choices or writes the first defaults. From then on
 * each toggle's handler reads its preference, stores the opposite and brings the volume or off
 * indicator into line. No member caches a toggle's state: the preference is its one record.
 */
#include "audio/SettingPopHandler.h"

#include <string>

#include "audio/SoundCalls.h"
#include "flow/keys/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Handheld.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Listen.h"

namespace {
// Must match the object's name in the scene, since SetMusicVolume finds it by this text.
constexpr const char* kMusicObject = "BGSound";
}

void SettingPopHandler::Start() {
    engine::Listen(settingOpen, "settingOpen", *this, &SettingPopHandler::SettingPopFun);
    engine::Listen(settingClose, "settingClose", *this, &SettingPopHandler::SettingPopFun);
    engine::Listen(soundBtn, "soundBtn", *this, &SettingPopHandler::SoundFun);
    engine::Listen(musicBtn, "musicBtn", *this, &SettingPopHandler::MusicFun);
    engine::Listen(vibrationBtn, "vibrationBtn", *this, &SettingPopHandler::VibrationFun);
    if (engine::GameObject* pop = settingPop.get()) pop->SetActive(false);

    auto& prefs = world().Service<engine::Prefs>();
    // Zero means the defaults were never written. On later starts the three keys hold the player's
    // choices, and a key that is absent reads as 0, which is off.
    if (prefs.GetInt(keys::SettingFirstTime, 0) != 0) {
        const int sound = prefs.GetInt(keys::Sound, 0);
        SetEffectVolume(sound != 0 ? 1.0f : 0.0f);
        // ShowOff takes the inverse of the setting: a stored 0 shows the indicator, anything else
        // hides it.
        ShowOff(soundBtn, sound == 0);
        const int music = prefs.GetInt(keys::Music, 0);
        SetMusicVolume(music != 0 ? kMusicVolume : 0.0f);
        ShowOff(musicBtn, music == 0);
        ShowOff(vibrationBtn, prefs.GetInt(keys::Vibration, 0) == 0);
        return;
    }
    prefs.SetInt(keys::SettingFirstTime, 1);
    for (const auto* toggle : {&musicBtn, &soundBtn, &vibrationBtn}) ShowOff(*toggle, false);
    // Later starts take the branch above, so these values must be stored here, not just applied,
    // or the next start would read all three as off.
    for (const char* key : {keys::Sound, keys::Music, keys::Vibration}) prefs.SetInt(key, 1);
    SetEffectVolume(1);
    SetMusicVolume(kMusicVolume);
}

// Both the open and the close button land here, so settingCheck decides the direction: false shows
// the popup and becomes true, true hides it and becomes false.
void SettingPopHandler::SettingPopFun() {
    sound::Effect(&SoundManager::buttonClick);
    if (engine::GameObject* pop = settingPop.get()) pop->SetActive(!settingCheck);
    settingCheck = !settingCheck;
}

void SettingPopHandler::SoundFun() {
    sound::Effect(&SoundManager::buttonClick);  // before the volumes change
    auto& prefs = world().Service<engine::Prefs>();
    // Everything below follows from the value before the click: an old 1 stores 0, mutes the
    // effects and shows the indicator, an old 0 does the reverse.
    const int old = prefs.GetInt(keys::Sound, 0);
    engine::Log::Info("Sound Click" + std::to_string(old), this);
    prefs.SetInt(keys::Sound, old == 0 ? 1 : 0);
    SetEffectVolume(old != 0 ? 0.0f : 1.0f);
    ShowOff(soundBtn, old != 0);
}

void SettingPopHandler::MusicFun() {
    sound::Effect(&SoundManager::buttonClick);
    auto& prefs = world().Service<engine::Prefs>();
    const int old = prefs.GetInt(keys::Music, 0);
    prefs.SetInt(keys::Music, old == 0 ? 1 : 0);
    // Switching on restores kMusicVolume, 0.5, rather than full volume.
    SetMusicVolume(old != 0 ? 0.0f : kMusicVolume);
    ShowOff(musicBtn, old != 0);
}

void SettingPopHandler::VibrationFun() {
    sound::Effect(&SoundManager::buttonClick);
    auto& prefs = world().Service<engine::Prefs>();
    if (prefs.GetInt(keys::Vibration, 0) != 0) {
        prefs.SetInt(keys::Vibration, 0);
        ShowOff(vibrationBtn, true);
        return;
    }
    // Switching on also vibrates the device once, after the new value is stored. Switching off
    // returned above without vibrating.
    prefs.SetInt(keys::Vibration, 1);
    ShowOff(vibrationBtn, false);
    if (prefs.GetInt(keys::Vibration, 0) == 1) world().Service<engine::Handheld>().Vibrate();
}

void SettingPopHandler::SetEffectVolume(float volume) {
    SoundManager* manager = SoundManager::instance.get();
    if (!manager) {
        engine::Log::Error("SettingPopHandler: no SoundManager to set the sound volume of", this);
        return;
    }
    // One-shots and the tool loop share the sound setting. A source that is not set is skipped and
    // the other still gets its volume.
    for (const auto* source : {&manager->effectSource, &manager->loopSource})
        if (engine::AudioSource* s = source->get()) s->volume = volume;
}

void SettingPopHandler::SetMusicVolume(float volume) {
    // Looked up on every use; a scene without it keeps its silence rather
    // than failing.
    engine::GameObject* music = world().Find(kMusicObject);
    // Null covers both a missing object and an object without a source, so one check below handles
    // the two.
    engine::AudioSource* source = music ? music->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::Log::Warning("SettingPopHandler: no \"BGSound\" music source; its volume is left alone", this);
        return;
    }
    source->volume = volume;
}

void SettingPopHandler::ShowOff(const engine::Ref<engine::Button>& toggle, bool off) {
    engine::Button* button = toggle.get();
    // The indicator is fetched by position, so the child count has to be checked before
    // GetChild(0).
    if (!button || button->transform().childCount() == 0) {
        engine::Log::Error("SettingPopHandler: a toggle has no off indicator", this);
        return;
    }
    button->transform().GetChild(0)->gameObject().SetActive(off);
}

void SettingPopHandler::Reflect(engine::FieldVisitor& v) {
    v.Field("settingPop", settingPop);
    v.Field("settingOpen", settingOpen);
    v.Field("settingClose", settingClose);
    v.Field("soundBtn", soundBtn);
    v.Field("musicBtn", musicBtn);
    v.Field("vibrationBtn", vibrationBtn);
    v.Field("settingCheck", settingCheck);
}

// Makes the private handlers reachable by name, running the same code as the button listeners.
void SettingPopHandler::RegisterMessages(engine::MessageTable& t) {
    t.On("SettingPopFun", [this] { SettingPopFun(); });
    t.On("SoundFun", [this] { SoundFun(); });
    t.On("MusicFun", [this] { MusicFun(); });
    t.On("VibrationFun", [this] { VibrationFun(); });
}
