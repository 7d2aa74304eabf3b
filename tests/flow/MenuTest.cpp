// The main menu's links and back key, and the case selection screen's paging
// and choice.
#include <gtest/gtest.h>

#include "flow/LevelSelection.h"
#include "flow/MainMenu.h"
#include "flow/SceneManagerHandler.h"
#include "flow/keys/PrefKeys.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdk/overlay/SdkOverlay.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/flow/FlowWorld.h"

using namespace engine;

namespace {

TEST(MainMenuTest, TheRateLinkIsTheStorePageOfTheEscapedIdentifier) {
    EXPECT_EQ(MainMenu::StorePageUrl("https://store.test", "com.studio.game"),
              "https://store.test/store/apps/details?id=com.studio.game");
    // An identifier cannot add a parameter, a fragment or a blank to the link.
    EXPECT_EQ(MainMenu::StorePageUrl("https://store.test", "a&b=c #d"),
              "https://store.test/store/apps/details?id=a%26b%3Dc%20%23d");
}

// A menu with both links filled in. The buttons and addresses are assigned before the first Step,
// so they are in place when the menu starts running.
struct Menu {
    Menu() {
        game.world.Service<Application>().identifier = "com.studio.game";
        GameObject& canvas = CreateUIObject(game.world, "Canvas");
        canvas.AddComponent<Canvas>();
        auto button = [&](const char* name) {
            // Returns a pointer because a lambda with a deduced return type would return the
            // Button by value, and the menu would be given a copy.
            return &CreateUIObject(game.world, name, &canvas.transform()).Add<Button>({});
        };
        menu = &game.world.Create("MainMenu").AddComponent<MainMenu>();
        menu->rateUSBtn = *button("Rate");
        menu->moreGamesBtn = *button("More");
        menu->moreAndroidGameURL = "https://store.test/store/apps/developer?id=Studio";
        menu->storeAddress = "https://store.test";
        game.world.Step();
    }
    FlowWorld game;
    MainMenu* menu = nullptr;
};

TEST(MainMenuTest, TheButtonsOpenTheirLinksWithAClick) {
    Menu m;
    m.menu->rateUSBtn->Press();
    m.menu->moreGamesBtn->Press();
    auto& opened = m.game.world.Service<Application>().openedUrls();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://store.test/store/apps/details?id=com.studio.game");
    EXPECT_EQ(opened[1], "https://store.test/store/apps/developer?id=Studio");
    // One click sound for each of the two presses.
    EXPECT_EQ(m.game.sounds.OneShots("buttonClick"), 2);
}

TEST(MainMenuTest, TheBackKeyClicksAndQuitsUnlessAnOutsideScreenIsUp) {
    Menu m;
    // An overlay that draws nothing; being open is all the test needs from it.
    struct Sheet : SdkOverlay {
        void Draw(OverlayPainter&) override {}
    };
    auto sheet = std::make_shared<Sheet>();
    m.game.world.Service<SdkOverlays>().Open(sheet);
    m.game.world.Service<Input>().PushKey(KeyCode::Escape, true);
    m.game.world.Step();
    EXPECT_FALSE(m.game.world.Service<Application>().quitRequested());

    // Escape is not pushed again: the key sent while the sheet was open must take effect in the
    // first frame after it closes.
    sheet->Close();
    m.game.world.Step();
    EXPECT_TRUE(m.game.world.Service<Application>().quitRequested());
    // A single click means the frame blocked by the sheet made no sound either.
    EXPECT_EQ(m.game.sounds.OneShots("buttonClick"), 1);
}

// Six case buttons after one other child, so a sibling index differs from
// the place in levelBtns.
struct CaseScreen {
    static constexpr int kCases = 6;
    CaseScreen() {
        // The builder captures `this` and fills `screen` when the scene loads, so the fixture must
        // stay where it is and outlive the world's use of the scene.
        game.AddSwitchScene("LevelSelection", [this](World& w) {
            GameObject& canvas = CreateUIObject(w, "Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& row = CreateUIObject(w, "Cases", &canvas.transform());
            // Takes sibling index 0 in the row, which moves case i to sibling index i + 1.
            CreateUIObject(w, "Backing", &row.transform());
            screen = &w.Create("LevelSelection").AddComponent<LevelSelection>();
            for (int i = 0; i < kCases; ++i) {
                GameObject& b = CreateUIObject(w, "Case" + std::to_string(i), &row.transform());
                b.Add<Button>({});
                // The list holds the cases alone, so here case i is at place i.
                screen->levelBtns.push_back(b);
            }
            screen->nextBtn = CreateUIObject(w, "Next", &canvas.transform()).Add<Button>({});
            screen->previousBtn = CreateUIObject(w, "Previous", &canvas.transform()).Add<Button>({});
            screen->heartParticle = w.Create("Hearts").Add<ParticleSystem>({});
            // Starts inactive, so that finding it active later proves that a choice switched it
            // on.
            screen->heartParticle->gameObject().SetActive(false);
        });
        game.world.AddScene("Loading", [](World&) {});
        // Runs the builder above; `screen` is null until then.
        game.world.LoadSceneNow("LevelSelection");
        game.world.Step();
    }
    float X(int i) { return screen->levelBtns[static_cast<size_t>(i)]->transform().localPosition().x; }
    bool NextShown() { return screen->nextBtn->gameObject().activeSelf(); }
    bool PreviousShown() { return screen->previousBtn->gameObject().activeSelf(); }
    // Presses and then waits a quarter of a second, enough for the buttons to reach their places
    // before positions are compared.
    void Slide(Button& b) {
        b.Press();
        game.world.StepSeconds(0.25);
    }

    FlowWorld game;
    LevelSelection* screen = nullptr;
};

TEST(CaseSelectionTest, OnlyTheFirstCaseIsShownAtStartWithNextButNoPrevious) {
    CaseScreen s;
    EXPECT_EQ(s.X(0), 0);
    for (int i = 1; i < CaseScreen::kCases; ++i) {
        // Cases not yet shown wait 1500 to the right of the middle, at the same height.
        EXPECT_EQ(s.X(i), 1500);
        EXPECT_EQ(s.screen->levelBtns[static_cast<size_t>(i)]->transform().localPosition().y, -127);
    }
    EXPECT_TRUE(s.NextShown());
    EXPECT_FALSE(s.PreviousShown());
}

TEST(CaseSelectionTest, NextAndPreviousPageThroughAllSixCases) {
    CaseScreen s;
    // Each press brings case i to 0 and sends its neighbour to -1500. After press 1, case 1 is at
    // 0 and case 0 at -1500; after press 5 the last case is shown and Next disappears.
    for (int i = 1; i < CaseScreen::kCases; ++i) {
        s.Slide(*s.screen->nextBtn);
        EXPECT_EQ(s.screen->shown(), i);
        EXPECT_NEAR(s.X(i), 0, 0.01f);
        EXPECT_NEAR(s.X(i - 1), -1500, 0.01f);
        EXPECT_TRUE(s.PreviousShown());
        EXPECT_EQ(s.NextShown(), i < CaseScreen::kCases - 1) << "after " << i << " presses";
    }
    // A press that still reaches the hidden button goes nowhere.
    s.screen->nextBtn->Press();
    // Still 5: the place does not run past the end of the list.
    EXPECT_EQ(s.screen->shown(), CaseScreen::kCases - 1);

    // The way back mirrors the way there: the case that leaves returns to 1500, and Previous
    // disappears once case 0 is shown.
    for (int i = CaseScreen::kCases - 2; i >= 0; --i) {
        s.Slide(*s.screen->previousBtn);
        EXPECT_EQ(s.screen->shown(), i);
        EXPECT_NEAR(s.X(i), 0, 0.01f);
        EXPECT_NEAR(s.X(i + 1), 1500, 0.01f);
        EXPECT_TRUE(s.NextShown());
        EXPECT_EQ(s.PreviousShown(), i > 0);
    }
    // 2 * (6 - 1) = 10 clicks, five each way; the press on the hidden button added none.
    EXPECT_EQ(s.game.sounds.OneShots("buttonClick"), 2 * (CaseScreen::kCases - 1));
}

TEST(CaseSelectionTest, APressedCaseIsStoredByItsSiblingIndexAndTheGameplaySceneIsCalled) {
    CaseScreen s;
    // Two slides bring case 2 to the middle before it is pressed.
    s.Slide(*s.screen->nextBtn);
    s.Slide(*s.screen->nextBtn);
    s.screen->levelBtns[2]->GetComponent<Button>()->Press();
    // Place 2 in levelBtns plus one for the backing gives 3.
    EXPECT_EQ(s.game.world.Service<Prefs>().GetInt(keys::CaseSelect), 3);  // after the backing
    EXPECT_TRUE(s.screen->heartParticle->gameObject().activeSelf());
    EXPECT_TRUE(s.screen->heartParticle->isPlaying());
    // A choice has its own sound, separate from the buttonClick of the paging buttons.
    EXPECT_EQ(s.game.sounds.OneShots("selectionClick"), 1);
    EXPECT_EQ(SceneManagerHandler::sceneNum, "GamePlayScene");
    // SecondsUntilScene gives -1 when the time runs out, so any result from 0 up means the scene
    // opened.
    EXPECT_GE(s.game.SecondsUntilScene("Loading", 1), 0);
}

}  // namespace
