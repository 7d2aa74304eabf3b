// The real gameplay scene for the decorating components' tests, laid out by
// content's own builder (GamePlayFixture: the game installed straight into
// "GamePlayScene"), with the scene objects the tests reach for by role, the
// sound manager's recorder, and the pointer driven in world coordinates.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "economy/CoinsHandler.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "tests/support/DecorateSounds.h"
#include "tests/support/gameplay/GamePlayFixture.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

// The name of the sprite a renderer shows, "" for none.
std::string SpriteName(const engine::SpriteRenderer& r);

struct DecorateOptions {
    std::optional<int> caseSelect;  // stored "CaseSelect"; none: never stored
};

class DecorateFixture {
public:
    explicit DecorateFixture(DecorateOptions options = {});

    GamePlayFixture game;
    engine::World& world;
    engine::LogCapture& log;
    decorate_test::TestSounds sounds;
    PhoneCaseManagerScript* driver = nullptr;
    CoinsHandler* wallet = nullptr;

    // Scene objects tests reach for by role.
    engine::GameObject* water = nullptr;           // the "Water" overlay with its TriggerScript
    engine::GameObject* waterSpray = nullptr;      // "SprayObj" with its "Sprayhit"
    engine::GameObject* towel = nullptr;           // with its "TowelHit"
    engine::GameObject* dryer = nullptr;           // "HairDryer" with its "DryerHit"
    engine::GameObject* bottle = nullptr;          // "SprayBottle", the driver's SprayObj
    engine::GameObject* pattern = nullptr;         // first child of texturePatternParent
    engine::GameObject* laserRig = nullptr;        // parent of the machine, plays "machineExitAnim"
    engine::GameObject* laserMachine = nullptr;    // the laserMachineAnimator's object, with AnimationHandler
    engine::GameObject* laserButton = nullptr;     // LaserMachineBtnController
    engine::GameObject* textureOverlay = nullptr;  // the catalogue's textuerCanvasCase
    engine::GameObject* nextButton = nullptr;      // the driver's nextBtn, Next of decorating and stickers
    engine::GameObject* charmNext = nullptr;       // the Next of the charm stage
    engine::GameObject* noThanks = nullptr;
    engine::Text* panelShadowText = nullptr;  // the reward text's first child
    engine::Text* balance = nullptr;          // the wallet's first label

    // The pictures of a case as the art library draws them.
    std::shared_ptr<const content::CaseArt> CaseArt(int caseIndex) const;
    // The i-th button of the texture, sticker or charm row.
    engine::GameObject& TextureButton(int i) const;
    engine::GameObject& StickerButton(int i) const;
    engine::GameObject& CharmButton(int i) const;

    // Runs the first frame: every Start, the driver's included.
    void Begin();
    // The sticker and charm stages: the cleaning tools and the overlay are gone.
    void ClearCleaningStage();
    // Frames until every draggable has slid in.
    void Settle() { world.StepSeconds(1.1); }

    engine::Vector2 ScreenOf(engine::Vector3 worldPoint) const;
    // The world point under the centre of a UI element.
    engine::Vector3 WorldAt(engine::GameObject& uiElement) const;
    // The middle of a tool's picture, where a finger picks it up.
    engine::Vector3 Grip(engine::GameObject& tool) const;
    void PointerDown(engine::Vector3 worldPoint);
    void PointerMove(engine::Vector3 worldPoint);
    void PointerUp(engine::Vector3 worldPoint);
    // A click on a UI button as the player makes it (it becomes the selection).
    void Press(engine::GameObject& button);
    // The tool picked up by its picture, its hit area carried onto the water
    // overlay and back to where it was picked up, and let go.
    void Contact(engine::GameObject& tool);
    // Calls by name, as buttons, animation events and Invoke make them.
    void Call(const std::string& operation) { driver->gameObject().SendMessage(operation); }
    void Call(const std::string& operation, int index) { driver->gameObject().SendMessage(operation, index); }

    float OverlayAlpha() const;
    float DryingAlpha() const;                                // the overlay's first child
    engine::GameObject& Hit(engine::GameObject& tool) const;  // the tool's hit-area child
    // Coins stored now.
    int StoredCoins();
};

// A begun scene, for the tests of one behaviour.
class DecorateTest : public ::testing::Test {
protected:
    DecorateFixture s;
    PhoneCaseManagerScript* d = nullptr;
    void SetUp() override {
        s.Begin();
        d = s.driver;
    }
};
