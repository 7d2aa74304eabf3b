/*
 * Puts the real gameplay scene at the tests' disposal and turns their wishes into input. The
 * constructor looks up the objects by role, partly through the driver's own fields and partly by
 * type or child name, and throws if a required one is missing. After Begin has run the first
 * frame, tests press buttons directly or move tools with the pointer helpers, which convert world
 * points to screen pixels and step one frame per event. Results are read back from the overlay's
 * alphas and the stored preferences.
 */
#include "tests/decorate/DecorateFixture.h"

#include <stdexcept>

#include "content/art/ArtLibrary.h"
#include "content/autoplay/AutoplayGestures.h"
#include "decorate/LaserMachineBtnController.h"
#include "decorate/TriggerScript.h"
#include "flow/keys/PrefKeys.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

std::string SpriteName(const SpriteRenderer& r) { return r.sprite ? r.sprite->name : std::string(); }

namespace {

// Turns a missing object into an exception that names it, so a changed scene fails with a readable
// message instead of a null dereference later. The text in what finishes the sentence.
template <class T>
T& Need(T* found, const char* what) {
    if (!found) throw std::runtime_error(std::string("the gameplay scene has no ") + what);
    return *found;
}

}  // namespace

// world and log are references into game, which the class declares before them and so builds
// first. The 270 × 480 screen keeps the 9:16 shape of 1080 × 1920 with a sixteenth of the pixels.
DecorateFixture::DecorateFixture(DecorateOptions options)
    : game({.storedCase = options.caseSelect, .width = 270, .height = 480}), world(game.world), log(game.log) {
    // Made before anything sounds, so it hears everything.
    sounds.recorder = &world.Service<AudioRecorder>();
    sounds.manager = &Need(world.FindObjectOfType<SoundManager>(), "sound manager");
    driver = &Need(world.FindObjectOfType<PhoneCaseManagerScript>(), "driver");
    wallet = &Need(world.FindObjectOfType<CoinsHandler>(), "wallet");
    balance = wallet->txt_1.get();
    PhoneCaseManagerScript& d = *driver;

    water = &Need(world.FindObjectOfType<TriggerScript>(true), "water overlay").gameObject();
    waterSpray = d.WaterSprayObj.get();
    // Mind the driver's names: its WaterDryrerObj is the towel, and HairDryrerObj is the dryer.
    towel = d.WaterDryrerObj.get();
    dryer = d.HairDryrerObj.get();
    bottle = d.SprayObj.get();
    pattern = &d.texturePatternParent->GetChild(0)->gameObject();
    laserMachine = &d.laserMachineAnimator->gameObject();
    laserRig = &laserMachine->transform().parent()->gameObject();
    laserButton = &Need(world.FindObjectOfType<LaserMachineBtnController>(true), "laser button").gameObject();
    // Entry 0 of the catalogue, whichever case the options stored.
    textureOverlay = &d._caseSelection.at(0).textuerCanvasCase->gameObject();
    nextButton = d.nextBtn.get();
    charmNext = &Need(d.hangingScroller->transform().Find("CharmNext"), "charm Next").gameObject();
    noThanks = &Need(d.complatePanel->transform().Find("Box/NoThanksBtn"), "No Thanks").gameObject();
    panelShadowText = d.coinsShowTxt->transform().GetChild(0)->GetComponent<Text>();
}

std::shared_ptr<const content::CaseArt> DecorateFixture::CaseArt(int caseIndex) const {
    return content::ArtLibrary::Shared().Case(caseIndex);
}

// The textures are entry 5 of the driver's scrollers; at() throws if the list is shorter.
GameObject& DecorateFixture::TextureButton(int i) const { return game.ItemOf(driver->PaintScroller.at(5), i); }
GameObject& DecorateFixture::StickerButton(int i) const { return game.ItemOf(driver->stickerScroller, i); }
GameObject& DecorateFixture::CharmButton(int i) const { return game.ItemOf(driver->hangingScroller, i); }

void DecorateFixture::Begin() { world.Step(); }

// The towel needs no switching off: it stays inactive until the spray has been sent away.
void DecorateFixture::ClearCleaningStage() {
    waterSpray->SetActive(false);
    water->SetActive(false);
}

Vector2 DecorateFixture::ScreenOf(Vector3 worldPoint) const {
    return Camera::main(world)->WorldToScreenPoint(worldPoint);
}

Vector3 DecorateFixture::WorldAt(GameObject& uiElement) const {
    auto corners = AsRect(uiElement)->GetWorldCorners();  // screen pixels under the canvas
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (100, 40)
    // give (50, 20).
    Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    return Camera::main(world)->ScreenToWorldPoint({centre.x, centre.y, 10});
}

Vector3 DecorateFixture::Grip(GameObject& tool) const { return content::autoplay::ColliderCentre(tool); }

// Each pointer helper queues one event and runs one frame, so a press, a move and a release never
// fall into the same frame.
void DecorateFixture::PointerDown(Vector3 p) {
    world.Service<Input>().PushMouseButton(0, true, ScreenOf(p));
    world.Step();
}
void DecorateFixture::PointerMove(Vector3 p) {
    world.Service<Input>().PushMouseMove(ScreenOf(p));
    world.Step();
}
void DecorateFixture::PointerUp(Vector3 p) {
    world.Service<Input>().PushMouseButton(0, false, ScreenOf(p));
    world.Step();
}

// Goes straight to the Button, with no pointer event and no frame; a test that waits for an effect
// steps the world itself.
void DecorateFixture::Press(GameObject& button) { button.GetComponent<Button>()->Press(); }

void DecorateFixture::Contact(GameObject& tool) {
    world.StepSeconds(0.3);  // a tool let go is back home after 0.25 s, where the grip is taken
    const Vector3 grip = Grip(tool);
    PointerDown(grip);
    // Measured with the tool already held. The tool moves with the pointer, so shifting the
    // pointer by the gap between hit area and overlay closes that gap. With the overlay at (0, 0),
    // the hit area at (3, -2) and the grip at (4, -3), the shift is (-3, 2) and the pointer goes
    // to (1, -1).
    const Vector3 onto = water->transform().position() - Hit(tool).transform().position();
    PointerMove(grip + onto);
    // Leaving the overlay again also lets the next call count as a new contact.
    PointerMove(grip);  // at rest the hit area lies clear of the case
    PointerUp(grip);
}

GameObject& DecorateFixture::Hit(GameObject& tool) const { return tool.transform().GetChild(0)->gameObject(); }

float DecorateFixture::OverlayAlpha() const { return water->GetComponent<SpriteRenderer>()->color.a; }

float DecorateFixture::DryingAlpha() const {
    return water->transform().GetChild(0)->GetComponent<SpriteRenderer>()->color.a;
}

// Reads the preferences, not the label, so it shows what has really been saved.
int DecorateFixture::StoredCoins() { return world.Service<Prefs>().GetInt(keys::CoinsEarned); }
