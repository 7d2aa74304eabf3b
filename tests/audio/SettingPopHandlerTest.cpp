/*
 * Checks the settings popup and the tap shake by pressing real buttons in a small scene. The popup
 * reads the stored sound, music and vibration values when it starts and applies them to the
 * volumes and to each button's "Off" mark. A press then flips the stored value and applies it
 * again. Stored values must therefore be in place before the scene's first step, and a second
 * scene on the same directory acts as the next launch of the game.
 */
#include <gtest/gtest.h>

#include "audio/SettingPopHandler.h"
#include "audio/_TapToVibrate.h"
#include "platform/device/Handheld.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "tests/support/DecorateSounds.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// A scene with the sound manager, the music object and the popup, started
// on a data directory that later launches share.
struct SettingsScene {
    // Declared first and so destroyed last, after the handles and pointers below that refer to its
    // objects.
    World world;
    decorate_test::TestSounds sounds;
    // Stays null when the scene is built without music, so tests of that kind must not read it.
    AudioSource* music = nullptr;
    SettingPopHandler* popup = nullptr;
    Ref<Button> open, close, sound, musicBtn, vibration;
    Ref<GameObject> panel;

    explicit SettingsScene(const std::filesystem::path& data, std::vector<std::pair<const char*, int>> stored = {},
                           bool withMusic = true) {
        // The store needs its directory before values are written, and both must happen before the
        // popup exists to read them.
        prefs().Configure(data);
        for (auto [key, value] : stored) prefs().SetInt(key, value);
        sounds = decorate_test::MakeSoundManager(world);
        // Starts at 0.8, a volume the popup does not use, so a later 0.5 or 0 proves that the
        // popup set it.
        if (withMusic) music = &world.Create("BGSound").Add<AudioSource>({.loop = true, .volume = 0.8f});
        popup = &world.Create("SettingPopHandler").AddComponent<SettingPopHandler>();
        panel = world.Create("SettingPop");
        auto button = [&](const char* name, bool indicator) {
            GameObject& b = world.Create(name);
            // Must be the button's first child, because OffShown looks at child 0.
            if (indicator) world.Create("Off", &b.transform());
            return Ref<Button>(b.AddComponent<Button>());
        };
        popup->settingPop = panel;
        popup->settingOpen = open = button("SettingBtn", false);
        popup->settingClose = close = button("CloseBtn", false);
        popup->soundBtn = sound = button("SoundBtn", true);
        popup->musicBtn = musicBtn = button("MusicBtn", true);
        popup->vibrationBtn = vibration = button("VibrationBtn", true);
        // Lets the popup start with all its fields filled in, so each test begins with the stored
        // values already applied.
        world.Step();
    }
    Prefs& prefs() { return world.Service<Prefs>(); }
    int Stored(const char* key) { return prefs().GetInt(key); }
    static bool OffShown(const Ref<Button>& toggle) {
        return toggle->transform().GetChild(0)->gameObject().activeSelf();
    }
    float EffectVolume() const { return sounds.manager->effectSource->volume; }
    float LoopVolume() const { return sounds.manager->loopSource->volume; }
    int Vibrations() { return world.Service<Handheld>().vibrationCount(); }
};

}  // namespace

TEST(SettingPopHandler, TheFirstLaunchStoresEverythingOnWithoutVibrating) {
    testing_support::TempDir dir;
    SettingsScene s(dir.path());
    for (const char* key : {"SettingFirstTime", "Sound", "Music", "Vibration"}) EXPECT_EQ(s.Stored(key), 1) << key;
    for (const auto* toggle : {&s.sound, &s.musicBtn, &s.vibration}) EXPECT_FALSE(SettingsScene::OffShown(*toggle));
    EXPECT_EQ(s.EffectVolume(), 1);
    EXPECT_EQ(s.LoopVolume(), 1);
    // Music that is on plays at half volume, unlike the effects and the loop, which play at 1.
    EXPECT_EQ(s.music->volume, 0.5f);
    // Turning vibration on by default gives no buzz. A press that turns it on does.
    EXPECT_EQ(s.Vibrations(), 0);
    EXPECT_FALSE(s.panel->activeSelf());
}

TEST(SettingPopHandler, TogglesAreKeptAcrossLaunches) {
    testing_support::TempDir dir;
    {
        // The inner block ends this launch before the next scene opens the same directory.
        SettingsScene s(dir.path());
        s.musicBtn->Press();
        s.sound->Press();
        EXPECT_EQ(s.music->volume, 0);
        EXPECT_EQ(s.EffectVolume(), 0);
        EXPECT_EQ(s.LoopVolume(), 0);
    }
    SettingsScene next(dir.path());
    EXPECT_EQ(next.Stored("Music"), 0);
    EXPECT_EQ(next.Stored("Sound"), 0);
    EXPECT_EQ(next.music->volume, 0);  // as soon as the popup starts
    EXPECT_EQ(next.EffectVolume(), 0);
    EXPECT_TRUE(SettingsScene::OffShown(next.musicBtn));
    EXPECT_TRUE(SettingsScene::OffShown(next.sound));
    // Was never pressed, so it keeps its first-launch value of on.
    EXPECT_FALSE(SettingsScene::OffShown(next.vibration));
    EXPECT_FALSE(next.panel->activeSelf());

    next.musicBtn->Press();
    EXPECT_EQ(next.music->volume, 0.5f);
    EXPECT_FALSE(SettingsScene::OffShown(next.musicBtn));
}

TEST(SettingPopHandler, TheSoundToggleClicksFirstAndFlipsAnyStoredValue) {
    testing_support::TempDir dir;
    // With SettingFirstTime already stored, the popup leaves the other values alone and does not
    // write its first-launch defaults over them.
    SettingsScene s(dir.path(), {{"SettingFirstTime", 1}, {"Sound", 5}, {"Music", 2}, {"Vibration", 1}});
    EXPECT_EQ(s.EffectVolume(), 1);  // 5 counts as on
    EXPECT_EQ(s.music->volume, 0.5f);
    LogCapture log;
    s.sound->Press();
    // The line carries the value from before the flip, the raw 5.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Sound Click5"));
    EXPECT_EQ(s.Stored("Sound"), 0);
    EXPECT_TRUE(SettingsScene::OffShown(s.sound));
    // One click for the press.
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 1);
    // Goes from 0 to 1 and then back to 0, so once flipped the odd value 5 never comes back.
    s.sound->Press();
    s.sound->Press();
    EXPECT_EQ(s.Stored("Sound"), 0);
}

TEST(SettingPopHandler, SwitchingVibrationOnVibratesOnceAndOffDoesNot) {
    testing_support::TempDir dir;
    SettingsScene s(dir.path());
    s.vibration->Press();
    EXPECT_EQ(s.Stored("Vibration"), 0);
    EXPECT_TRUE(SettingsScene::OffShown(s.vibration));
    // The press that turns vibration off must not buzz, so the count reaches 1 only with the
    // second press.
    EXPECT_EQ(s.Vibrations(), 0);
    s.vibration->Press();
    EXPECT_EQ(s.Stored("Vibration"), 1);
    EXPECT_FALSE(SettingsScene::OffShown(s.vibration));
    EXPECT_EQ(s.Vibrations(), 1);
}

TEST(SettingPopHandler, TheSettingsButtonOpensAndClosesThePopupAtOnce) {
    testing_support::TempDir dir;
    SettingsScene s(dir.path());
    s.open->Press();
    EXPECT_TRUE(s.panel->activeSelf());
    s.close->Press();
    EXPECT_FALSE(s.panel->activeSelf());
    // One click for opening and one for closing.
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 2);
}

TEST(SettingPopHandler, WithoutTheMusicObjectItSaysSoAndCarriesOn) {
    testing_support::TempDir dir;
    // Has to exist before the scene, because the warning is written while the popup starts.
    LogCapture log;
    SettingsScene s(dir.path(), {}, /*withMusic=*/false);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "SettingPopHandler: no \"BGSound\" music source; its volume is left alone"));
    // The toggle still stores its value and shows its mark, although there is no source whose
    // volume could change.
    s.musicBtn->Press();
    EXPECT_EQ(s.Stored("Music"), 0);
    EXPECT_TRUE(SettingsScene::OffShown(s.musicBtn));
}

TEST(TapToVibrate, PressesDuringAShakeAreIgnored) {
    World world;
    GameObject& target = world.Create("Tapped");
    auto& tap = target.AddComponent<_TapToVibrate>();
    world.Step();
    tap.OnMouseDown();
    world.StepSeconds(0.1);
    // A copy of the scale in the middle of the shake. It differs from 1, so the shake is known to
    // be running when the second press comes.
    const Vector3 mid = target.transform().localScale();
    EXPECT_NE(mid.x, 1);
    tap.OnMouseDown();  // ignored: the shake runs on from where it was
    // Reaches 0.55 s after the first press, when the scale is back at 1. A shake restarted by the
    // second press would have had just 0.45 s to run.
    world.StepSeconds(0.45);
    EXPECT_EQ(target.transform().localScale().x, 1);
    EXPECT_EQ(target.transform().localScale().z, 1);
    // Once it has ended, a press shakes again.
    tap.OnMouseDown();
    world.StepSeconds(0.1);
    EXPECT_NE(target.transform().localScale().x, 1);
}
