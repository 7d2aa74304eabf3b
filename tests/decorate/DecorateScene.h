// A small gameplay scene for the decorating components: the case with its
// overlays, the cleaning tools, the canvas and art templates, the pattern and
// laser machine, sticker and charm templates, the UI bars and the completion
// panel, a sound manager, a coin wallet and a fresh preference directory.
// Every field of the driver is set the way the real scene sets it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decorate/PhoneCaseManagerScript.h"
#include "economy/CoinsHandler.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "tests/support/DecorateSounds.h"
#include "tests/support/TempDir.h"

namespace engine {
class Button;
class SpriteRenderer;
class Text;
}  // namespace engine

// A small sprite whose name tells what it is.
engine::AssetRef<engine::Sprite> NamedSprite(const std::string& name);
// The name of the sprite a renderer shows, "" for none.
std::string SpriteName(const engine::SpriteRenderer& r);

struct DecorateSceneOptions {
    std::optional<int> caseSelect;  // stored "CaseSelect"; none: never stored
    int items = 3;                  // entries of every item list
};

class DecorateScene {
public:
    explicit DecorateScene(DecorateSceneOptions options = {});

    testing_support::TempDir dir;
    engine::LogCapture log;
    std::unique_ptr<engine::World> worldPtr;
    engine::World& world;
    decorate_test::TestSounds sounds;
    PhoneCaseManagerScript* driver = nullptr;
    CoinsHandler* wallet = nullptr;

    // Scene objects tests reach for by role.
    engine::GameObject* water = nullptr;        // the "Water" overlay with its TriggerScript
    engine::GameObject* waterSpray = nullptr;   // "SprayObj" with its "Sprayhit"
    engine::GameObject* towel = nullptr;        // with its "TowelHit"
    engine::GameObject* dryer = nullptr;        // "HairDryer" with its "DryerHit"
    engine::GameObject* bottle = nullptr;       // "SprayBottle", the driver's SprayObj
    engine::GameObject* pattern = nullptr;      // first child of texturePatternParent
    engine::GameObject* laserRig = nullptr;     // parent of the machine, plays "machineExitAnim"
    engine::GameObject* laserMachine = nullptr; // the laserMachineAnimator's object, with AnimationHandler
    engine::GameObject* laserButton = nullptr;  // LaserMachineBtnController
    engine::GameObject* textureOverlay = nullptr;  // the case's textuerCanvasCase
    std::vector<engine::GameObject*> textureButtons;
    std::vector<engine::GameObject*> stickerButtons;
    std::vector<engine::GameObject*> charmButtons;
    engine::GameObject* nextButton = nullptr;      // the decorating stage's Next (the driver's nextBtn)
    engine::GameObject* stickerNext = nullptr;     // the Next of the sticker stage
    engine::GameObject* charmNext = nullptr;       // the Next of the charm stage
    engine::GameObject* noThanks = nullptr;
    engine::Text* panelShadowText = nullptr;       // the reward text's first child
    engine::Text* balance = nullptr;               // the wallet's first label

    // Runs the first frame: every Start, the driver's included.
    void Begin();
    // The sticker and charm stages: the cleaning tools and the overlay are gone.
    void ClearCleaningStage();
    // Frames until every draggable has slid in.
    void Settle() { world.StepSeconds(1.1); }

    engine::Vector2 ScreenOf(engine::Vector3 worldPoint) const;
    // The world point under the centre of a UI element.
    engine::Vector3 WorldAt(engine::GameObject& uiElement) const;
    void PointerDown(engine::Vector3 worldPoint);
    void PointerMove(engine::Vector3 worldPoint);
    void PointerUp(engine::Vector3 worldPoint);
    // A click on a UI button as the player makes it (it becomes the selection).
    void Press(engine::GameObject& button);
    // The hit area's tool is moved onto the water overlay and away again.
    void Contact(engine::GameObject& tool);
    // Calls by name, as buttons, animation events and Invoke make them.
    void Call(const std::string& operation) { driver->gameObject().SendMessage(operation); }
    void Call(const std::string& operation, int index) { driver->gameObject().SendMessage(operation, index); }

    float OverlayAlpha() const;
    float DryingAlpha() const;
    engine::GameObject& Hit(engine::GameObject& tool) const;  // the tool's hit-area child
    // Coins stored now.
    int StoredCoins();
};

// A begun scene, for the tests of one behaviour.
class DecorateTest : public ::testing::Test {
protected:
    DecorateScene s;
    PhoneCaseManagerScript* d = nullptr;
    void SetUp() override {
        s.Begin();
        d = s.driver;
    }
};
