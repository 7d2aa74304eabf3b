// The progress the player sees: the preparation's step marks (wash, wipe,
// glue, dry) under the hint line with the meter of the step at hand, and the
// laser's burn meter over its hold button. Each share is read from the scene
// as it shows: the water overlay's wetness counts the spray and towel
// contacts, the dust picture's the dryer's, the glue canvas's painted pixels
// against its threshold, the machine's animation the burn.
#include <algorithm>
#include <cmath>
#include <memory>

#include "canvas/Coverage.h"
#include "canvas/PelmoMasking.h"
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlayProgress.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "decorate/DragObjects.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace content::gameplay {
namespace {

// Each cleaning step takes this many contacts: 13 that change the overlay
// by 0.08 and the one that sends the tool off.
constexpr float kContacts = 14;
constexpr float kContactStep = 0.08f;

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

// The cleaning tool has been sent off (its last contact).
bool SentOff(const Ref<GameObject>& tool) {
    auto* drag = tool ? tool->GetComponent<DragObjects>() : nullptr;
    return drag && drag->check;
}

using Share = std::function<std::optional<float>()>;

Share CleaningShare(Ref<GameObject> tool, std::function<float()> contacts) {
    return [tool, contacts]() -> std::optional<float> {
        if (!Shown(tool)) return std::nullopt;
        if (SentOff(tool)) return 1.0f;
        return std::min(contacts(), kContacts - 1) / kContacts;
    };
}

float Alpha(const Ref<SpriteRenderer>& sprite) { return sprite ? sprite->color.a : 0; }

// Painted pixels against the canvas's threshold, measured every few frames
// (a whole picture's alpha bytes).
Share GlueShare(Ref<PhoneCaseManagerScript> driver) {
    auto last = std::make_shared<std::pair<int, float>>(0, 0.0f);  // frames until the next count, share
    return [driver, last]() -> std::optional<float> {
        PhoneCaseManagerScript* d = driver.get();
        if (!d || d->gluecheck || d->_glueInstant.empty() || !Shown(d->SprayObj)) return std::nullopt;
        const Ref<GameObject>& glue = d->_glueInstant.front();
        auto* canvas = glue ? glue->GetComponent<PelmoMasking>() : nullptr;
        if (!canvas) return std::nullopt;
        if (last->first-- > 0) return last->second;
        last->first = 5;
        const auto& pixels = canvas->state().pixels;
        if (pixels.empty()) return 0.0f;
        const float value = CoverageValue(AlphaBalance(pixels.data(), pixels.size()), pixels.size());
        const float painted = (100 - value) / 200, needed = (100 - canvas->Complete) / 200;
        last->second = needed > 0 ? painted / needed : 1.0f;
        return last->second;
    };
}

// The machine comes down (kLaserDescend of its animation), then burns.
Share BurnShare(Ref<PhoneCaseManagerScript> driver) {
    return [driver]() -> std::optional<float> {
        PhoneCaseManagerScript* d = driver.get();
        Animator* machine = d ? d->laserMachineAnimator.get() : nullptr;
        if (!machine || !machine->gameObject().activeInHierarchy()) return std::nullopt;
        if (d->textureCheckComplete) return 1.0f;
        const float t = machine->GetNormalizedTime(), whole = kLaserDescend + kLaserBurn;
        if (machine->IsInState("machineEnterAnim")) return kLaserDescend * t / whole;
        return (kLaserDescend + std::min(t * kLaserBurnClip, kLaserBurn)) / whole;
    };
}

struct Meter {
    GameObject* root;
    Image* fill;
    Text* label;
};

Meter MakeMeter(GamePlayBuild& b, const std::string& name, const Place& place) {
    const UiArt& ui = b.art.common.ui;
    GameObject& root = UiObject(b.world, name, *b.ui, place, /*shown=*/false);
    root.Add<Image>({.sprite = ui.progressFrame, .type = ImageType::Sliced});
    Image& fill = UiPicture(b.world, "Fill", root.transform(), {.size = {place.size.x - 20, place.size.y - 16}},
                            ui.progressFill);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    Text& label = UiLabel(b.world, "Label", root.transform(), {.size = place.size}, "",
                          {.size = 30, .color = {0.36f, 0.23f, 0.43f, 1}});
    return {&root, &fill, &label};
}

}  // namespace

void BuildProgress(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    const UiArt& ui = b.art.common.ui;
    const Ref<SpriteRenderer> water = d.waterCase, dust = d.dustCase;

    // The preparation: four marks under the hint line, the meter below them.
    auto& prep = b.world.Create("PrepProgress").AddComponent<GamePlayProgress>();
    const Meter meter = MakeMeter(b, "PrepMeter", {.at = {0, -392}, .size = {640, 52}, .anchor = {0.5f, 1}});
    prep.meter = *meter.root;
    prep.fill = *meter.fill;
    prep.label = *meter.label;
    GameObject& row = UiObject(b.world, "PrepSteps", *b.ui, {.at = {0, -316}, .size = {860, 64}, .anchor = {0.5f, 1}},
                               /*shown=*/false);
    prep.row = row;
    struct Mark {
        const char* name;
        Share share;
    };
    const Mark marks[] = {
        {"Wash", CleaningShare(d.WaterSprayObj, [water] { return std::round(Alpha(water) / kContactStep); })},
        {"Wipe",
         CleaningShare(d.WaterDryrerObj, [water] { return kContacts - 1 - std::round(Alpha(water) / kContactStep); })},
        {"Glue", GlueShare(d)},
        {"Dry", CleaningShare(d.HairDryrerObj, [dust] { return std::round((1 - Alpha(dust)) / kContactStep); })},
    };
    const float pitch = 215;
    for (size_t i = 0; i < std::size(marks); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * pitch;
        Image& pill = UiPicture(b.world, std::string(marks[i].name) + "Mark", row.transform(),
                                {.at = {x, 0}, .size = {196, 64}}, ui.panel);
        pill.type = ImageType::Sliced;
        UiLabel(b.world, "Label", pill.transform(), {.at = {-16, 0}, .size = {150, 60}}, marks[i].name,
                {.size = 30, .color = {0.36f, 0.23f, 0.43f, 1}});
        Image& tick = UiPicture(b.world, "Tick", pill.transform(), {.at = {70, 0}, .size = {52, 52}}, ui.tick);
        tick.gameObject().SetActive(false);
        prep.steps.push_back(
            {.name = marks[i].name, .share = marks[i].share, .mark = pill.gameObject(), .tick = tick.gameObject()});
    }
    // Sparkles over the case when a step is done.
    GameObject& sparkles = b.world.Create("StepSparkle", b.caseBody);
    prep.burst = sparkles.Add<ParticleSystem>(
        {.main = {.duration = 1,
                  .loop = false,
                  .playOnAwake = false,
                  .startLifetime = {0.5f, 1.0f},
                  .startSpeed = {1.5f, 3.5f},
                  .startSize = {0.3f, 0.7f},
                  .startColor = {1, 0.95f, 0.7f, 1}},
         .emission = {.rateOverTime = 0},
         .shape = {.shapeType = ParticleShapeType::Box, .boxSize = kCaseSize * 0.8f},
         .overLifetime = {.endAlpha = 0, .endSize = 0.2f, .rotationSpeed = 120},
         .sprite = b.art.common.effects.sparkle,
         .sortingOrder = order::kStars});

    // The burn: over the hold button while the machine is on screen.
    auto& burn = b.world.Create("BurnProgress").AddComponent<GamePlayProgress>();
    const Meter burnMeter = MakeMeter(b, "BurnMeter", {.at = {0, 268}, .size = {560, 52}, .anchor = {0.5f, 0}});
    burn.meter = *burnMeter.root;
    burn.fill = *burnMeter.fill;
    burn.label = *burnMeter.label;
    burn.burst = prep.burst;
    burn.steps.push_back({.name = "Burn", .share = BurnShare(d)});
}

}  // namespace content::gameplay
