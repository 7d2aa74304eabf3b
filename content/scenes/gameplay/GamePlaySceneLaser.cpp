// The laser machine. Its rig ("LaserStation") stays on the workbench; the
// machine under it is shown when a pattern has landed. The machine's own
// animation (the laserMachineAnimator) runs only while the hold button is
// held: it comes down over the case, its head sweeps the beam across the
// pattern, and at the end its events burn the pattern in and send it off.
// The exit is the rig's animation, which runs on by itself once the burn is
// done; the event at its end goes down to the machine's handler, which hides
// the machine and brings the bars back. The hold button comes and goes with
// the machine.
#include "content/scenes/gameplay/GamePlayCompanion.h"
#include "content/scenes/gameplay/GamePlayEventRelay.h"
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "decorate/AnimationHandler.h"
#include "decorate/LaserMachineBtnController.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace content::gameplay {
namespace {

// Local to the rig, which sits at the case's centre.
constexpr Vector3 kBodyAbove{0, 10.8f, 0};  // peeking in at the top before the hold
constexpr Vector3 kBodyAtWork{0, 6.2f, 0};  // over the case
constexpr float kSweep = 1.7f;              // the head's reach either side
constexpr float kDescend = kLaserDescend, kBurn = kLaserBurn;
constexpr Vector3 kAway{9, 7, 0};  // where the rig's exit sends the machine
constexpr float kExit = 0.9f;

// The machine's states: it comes down over the case, then sweeps its beam
// across the pattern; both only while the button is held.
AssetRef<AnimatorController> MachineStates(Vector3 headUnderBody) {
    auto enter = std::make_shared<AnimationClip>();
    enter->Position("Body", {{0, kBodyAbove}, {kDescend, kBodyAtWork}}, CurveInterpolation::Smooth);
    enter->Active("Body/Head/Beam", {{0, false}});

    auto burn = std::make_shared<AnimationClip>();
    burn->Position("Body", {{0, kBodyAtWork}});
    std::vector<Keyframe<Vector3>> sweep{{0, headUnderBody}};
    const float step = (kBurn - 0.15f) / 4;
    for (int i = 1; i <= 4; ++i) {
        const float x = (i % 2 ? -kSweep : kSweep) * (i == 4 ? 0 : 1);
        sweep.push_back({step * float(i), {headUnderBody.x + x, headUnderBody.y, 0}});
    }
    burn->Position("Body/Head", sweep, CurveInterpolation::Smooth);
    burn->Active("Body/Head/Beam", {{0, true}, {kBurn - 0.1f, false}});
    burn->Scale(
        "Body/Head/Beam",
        {{0, {1, 1, 1}}, {0.1f, {1.25f, 1, 1}}, {0.2f, {0.85f, 1, 1}}, {0.3f, {1.2f, 1, 1}}, {0.4f, {1, 1, 1}}});
    // Both at the end of the burn: the player may let go the moment it is done.
    burn->AddEvent(kBurn, "SmokeOn");
    burn->AddEvent(kBurn, "PatterComplete");
    burn->lengthOverride = kLaserBurnClip;

    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({.states = {{.name = "machineEnterAnim", .clip = enter, .next = "machineBurnAnim"},
                                             {.name = "machineBurnAnim", .clip = burn}}});
    return controller;
}

AssetRef<AnimatorController> RigStates() {
    auto rest = std::make_shared<AnimationClip>();
    rest->Position("LaserMachine", {{0, {0, 0, 0}}});
    rest->lengthOverride = 1;
    rest->loop = true;
    auto exit = std::make_shared<AnimationClip>();
    exit->Position("LaserMachine", {{0, {0, 0, 0}}, {kExit, kAway}}, CurveInterpolation::Smooth);
    exit->AddEvent(kExit, "Object_Off");
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({.states = {{.name = "machineRest", .clip = rest},
                                             {.name = "machineExitAnim", .clip = exit, .next = "machineRest"}}});
    return controller;
}

ParticleSystemProps Smoke(const SpriteRef& puff) {
    return {.main = {.duration = 1.2f,
                     .loop = false,
                     .playOnAwake = false,
                     .startLifetime = {0.8f, 1.5f},
                     .startSpeed = {0.4f, 1.4f},
                     .startSize = {0.6f, 1.3f},
                     .startRotation = {0, 360},
                     .startColor = {0.92f, 0.9f, 0.95f, 0.8f},
                     .gravityModifier = -0.05f},
            .emission = {.rateOverTime = 0, .bursts = {{.time = 0, .count = 26}}},
            .shape = {.shapeType = ParticleShapeType::Circle, .radius = 1.4f},
            .overLifetime = {.endAlpha = 0, .endSize = 2.2f, .rotationSpeed = 40},
            .sprite = puff,
            .sortingOrder = order::kLaser + 3};
}

ParticleSystemProps Sparks(const SpriteRef& sparkle) {
    return {.main = {.startLifetime = {0.2f, 0.45f},
                     .startSpeed = {1.5f, 3.5f},
                     .startSize = {0.15f, 0.35f},
                     .startColor = {1, 0.85f, 0.45f, 1},
                     .gravityModifier = 0.4f},
            .emission = {.rateOverTime = 45},
            .shape = {.angle = 70, .radius = 0.1f},
            .overLifetime = {.endAlpha = 0},
            .sprite = sparkle,
            .sortingOrder = order::kLaser + 2};
}

GameObject& MakeHoldButton(GamePlayBuild& b) {
    GameObject& hold = UiObject(b.world, "LaserBtn", *b.ui, {.at = {0, 150}, .size = {440, 150}, .anchor = {0.5f, 0}},
                                /*shown=*/false);
    hold.Add<Image>({.sprite = b.art.common.ui.buttonPink, .type = ImageType::Sliced});
    hold.AddComponent<LaserMachineBtnController>();
    UiLabel(b.world, "Label", hold.transform(), {.at = {0, 6}, .size = {380, 120}}, "HOLD TO BURN", {.size = 44});
    return hold;
}

}  // namespace

void BuildLaser(GamePlayBuild& b) {
    const MachineArt& art = b.art.common.machines;
    const EffectArt& effects = b.art.common.effects;
    GameObject& rig = b.world.Create("LaserStation", kCaseCentre);
    rig.Add<Animator>({.controller = RigStates()});

    GameObject& machine = b.world.Create("LaserMachine", &rig.transform());
    const Vector3 headAt{art.laserHeadOffset.x, art.laserHeadOffset.y, 0};
    GameObject& body = WorldSprite(b.world, "Body", &machine.transform(), kBodyAbove, art.laserBody, order::kLaser);
    GameObject& head = WorldSprite(b.world, "Head", &body.transform(), headAt, art.laserHead, order::kLaser + 1);
    // The beam hangs from the head down to the case; sparks fly where it lands.
    const float beamLength = art.laserBeam ? art.laserBeam->size().y : 1;
    GameObject& beam = WorldSprite(b.world, "Beam", &head.transform(),
                                   {art.laserBeamOffset.x, art.laserBeamOffset.y, 0}, art.laserBeam, order::kLaser);
    WorldSprite(b.world, "Spot", &beam.transform(), {0, -beamLength, 0}, art.laserSpot, order::kLaser + 2);
    GameObject& sparks = b.world.Create("Sparks", &beam.transform());
    sparks.transform().SetLocalPosition({0, -beamLength, 0});
    sparks.Add<ParticleSystem>(Sparks(effects.sparkle));
    beam.SetActive(false);
    GameObject& smoke = b.world.Create("Smoke", &machine.transform());
    smoke.transform().SetLocalPosition({0, 0.3f, 0});
    auto& smokeParticles = smoke.Add<ParticleSystem>(Smoke(effects.smoke));
    smoke.SetActive(false);

    b.driver.laserMachineAnimator = machine.Add<Animator>({.controller = MachineStates(headAt), .speed = 0});
    machine.AddComponent<AnimationHandler>().smokeParticle = smokeParticles;
    machine.AddComponent<GamePlayCompanion>().companion = MakeHoldButton(b);
    machine.SetActive(false);

    auto& relay = rig.AddComponent<GamePlayEventRelay>();
    relay.receiver = machine;
    relay.messages = {"Object_Off"};
}

}  // namespace content::gameplay
