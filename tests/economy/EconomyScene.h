// A small scene for the coin and reward screens: a fresh preference store,
// the sound manager, a wallet with one label, the reward relay, the ad
// manager, and builders for panels (a panel whose first child is its box),
// buttons and locked items (an item button with its lock overlay).
#pragma once
#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "ads/RewardManager.h"
#include "economy/CoinsHandler.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/DecorateSounds.h"
#include "tests/support/TempDir.h"

namespace economy_test {

struct EconomyScene {
    testing_support::TempDir dir;
    engine::World world;
    decorate_test::TestSounds sounds;
    CoinsHandler* wallet = nullptr;
    engine::Text* balance = nullptr;
    RewardManager* relay = nullptr;

    // `data`: a directory that outlives the scene (a later launch reads it).
    explicit EconomyScene(std::optional<int> coins = std::nullopt, const std::filesystem::path& data = {}) {
        prefs().Configure(data.empty() ? dir.path() : data);
        if (coins) prefs().SetInt("CoinsEarned", *coins);
        sounds = decorate_test::MakeSoundManager(world);
        balance = &world.Create("CoinsTxt").AddComponent<engine::Text>();
        wallet = &world.Create("CoinsHandler").AddComponent<CoinsHandler>();
        wallet->txt_1 = *balance;
        wallet->txt_2 = *balance;
        relay = &world.Create("RewardManager").AddComponent<RewardManager>();
        world.Create("AdsManager").AddComponent<AdsManager>();
    }

    engine::Prefs& prefs() { return world.Service<engine::Prefs>(); }
    int Coins() { return prefs().GetInt("CoinsEarned"); }
    float timeScale() { return world.time().timeScale; }

    engine::Ref<engine::GameObject> Panel(const std::string& name) {
        engine::GameObject& panel = world.Create(name);
        world.Create("Box", &panel.transform());
        panel.SetActive(false);
        return panel;
    }
    engine::Ref<engine::Button> Button(const std::string& name) {
        return world.Create(name).AddComponent<engine::Button>();
    }
    // The item's button and, under it, the overlay named `key`.
    engine::Ref<engine::GameObject> LockedItem(const std::string& key) {
        engine::GameObject& item = world.Create("Item_" + key);
        item.AddComponent<engine::Button>();
        engine::GameObject& overlay = world.Create(key, &item.transform());
        overlay.AddComponent<engine::Button>();
        return overlay;
    }
    static bool Locked(const engine::Ref<engine::GameObject>& overlay) {
        const bool itemOpen = overlay->transform().parent()->gameObject().GetComponent<engine::Button>()->interactable;
        EXPECT_NE(overlay->activeSelf(), itemOpen) << overlay->name() << ": overlay and button disagree";
        return overlay->activeSelf();
    }
    // The box of a panel has finished popping in or out.
    static float BoxScale(const engine::Ref<engine::GameObject>& panel) {
        return panel->transform().GetChild(0)->localScale().x;
    }
    // A press as the event system makes it: the button becomes the selection.
    static void Press(const engine::Ref<engine::Button>& button) { button->Press(); }
    void Seconds(double s) { world.StepSeconds(s); }
};

}  // namespace economy_test
