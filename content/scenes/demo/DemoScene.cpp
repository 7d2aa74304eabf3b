/*
 * Builds the whole demo scene in one pass: camera, world-space sprites and particles, then the
 * canvas with its labels, ring and button. The world-space layers are stacked by sortingOrder:
 * board 0, case 2, sparkles 5, burst 6. Once built, the scene runs through its components:
 * DemoDrag moves the case, DemoRing fills the ring, and the button's listener plays the click and
 * the burst. The audio source and the burst are made before the button because its listener
 * captures references to them.
 */
#include "content/scenes/demo/DemoScene.h"

#include "content/scenes/demo/DemoArt.h"
#include "content/scenes/demo/DemoDrag.h"
#include "content/scenes/demo/DemoRing.h"
#include "content/scenes/shared/SceneBanner.h"
#include "content/scenes/shared/ScreenFit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventDispatcher.h"

using namespace engine;

namespace content {
namespace {

// Makes a bold, centred text under `parent`, `at` being its anchored position and `box` its size.
// It takes no raycasts, so a press on the button's label reaches the button's image behind it.
GameObject& Label(World& world, const std::string& name, Transform& parent, const std::string& text, float size,
                  Color color, Vector2 at, Vector2 box) {
    GameObject& o = CreateUIObject(world, name, &parent);
    auto* rect = AsRect(o);
    rect->anchoredPosition = at;
    rect->sizeDelta = box;
    o.Add<Text>({.text = text,
                 .fontSize = size,
                 .color = color,
                 .alignment = TextAnchor::MiddleCenter,
                 .bold = true,
                 .raycastTarget = false});
    return o;
}

}  // namespace

void BuildDemoScene(World& world) {
    const DemoArt& art = DemoArt::Get();

    MakeSceneCamera(world, {0.98f, 0.90f, 0.86f, 1});

    world.Create("Board").Add<SpriteRenderer>({.sprite = art.board, .sortingOrder = 0});

    GameObject& phoneCase = world.Create("Case", {0, 0.6f, 0});
    phoneCase.Add<SpriteRenderer>({.sprite = art.phoneCase, .sortingOrder = 2});
    // The collider is what the pointer hits, so it has to sit on the same object as DemoDrag. The
    // board has neither and stays put.
    phoneCase.Add<BoxCollider2D>({});
    phoneCase.Add<DemoDrag>();

    GameObject& sparkles = world.Create("Sparkles", {0, 0.6f, 0});
    auto& particles = sparkles.Add<ParticleSystem>({});
    particles.main.startColor = {1, 0.95f, 0.6f, 1};
    particles.main.startLifetime = MinMax(0.8f, 1.6f);
    particles.main.startSpeed = MinMax(0.5f, 2.0f);
    particles.main.startSize = MinMax(0.15f, 0.4f);
    // With lifetimes of 0.8 to 1.6 seconds, 1.2 on average, 12 a second keeps about 14 sparkles
    // alive at a time.
    particles.emission.rateOverTime = 12;
    particles.shape.shapeType = ParticleShapeType::Circle;
    particles.shape.radius = 3.2f;
    particles.overLifetime.endAlpha = 0;
    particles.sprite = art.sparkle;
    particles.sortingOrder = 5;

    // The button's burst: one shot of sparkles per Play.
    GameObject& burstObject = world.Create("Burst", {0, 0.6f, 0});
    auto& burstSystem = burstObject.Add<ParticleSystem>({});
    burstSystem.main.loop = false;
    // Without this the burst would go off as the scene starts instead of waiting for the button.
    burstSystem.main.playOnAwake = false;
    burstSystem.main.duration = 1;
    burstSystem.main.startColor = {1, 0.75f, 0.85f, 1};
    burstSystem.main.startLifetime = MinMax(0.6f, 1.2f);
    burstSystem.main.startSpeed = MinMax(3, 7);
    burstSystem.main.startSize = MinMax(0.2f, 0.5f);
    // No steady stream: the 40 particles of a Play come from the single burst at time 0.
    burstSystem.emission.rateOverTime = 0;
    burstSystem.emission.bursts = {ParticleBurst{.time = 0, .count = 40}};
    burstSystem.shape.shapeType = ParticleShapeType::Circle;
    burstSystem.shape.radius = 0.5f;
    burstSystem.overLifetime.endAlpha = 0;
    burstSystem.overLifetime.endSize = 0.3f;
    burstSystem.sprite = art.sparkle;
    burstSystem.sortingOrder = 6;

    GameObject& clicker = world.Create("Clicker");
    auto& clickSource = clicker.Add<AudioSource>({});

    world.Create("EventSystem").Add<UIEventDispatcher>();
    world.Create("Banner").AddComponent<SceneBanner>();
    GameObject& canvas = CreateUIObject(world, "Canvas");
    canvas.Add<Canvas>(FittedCanvas());
    Transform& root = canvas.transform();

    Label(world, "Title", root, "Phone Case Atelier", 84, {0.45f, 0.20f, 0.35f, 1}, {0, 800}, {1000, 140});
    Label(world, "Hint", root, "Drag the case around", 44, {0.45f, 0.30f, 0.40f, 1}, {0, 700}, {1000, 80});

    GameObject& ring = CreateUIObject(world, "Ring", &root);
    AsRect(ring)->anchoredPosition = {380, -560};
    AsRect(ring)->sizeDelta = {180, 180};
    ring.Add<Image>({.sprite = art.ring,
                     .color = {0.95f, 0.45f, 0.55f, 1},
                     .raycastTarget = false,
                     .type = ImageType::Filled,
                     .fillMethod = FillMethod::Radial360,
                     .fillAmount = 0});
    // DemoRing looks up the Image on its own object, so it belongs here and not on a parent or
    // child. It overwrites the fillAmount of 0 on each update.
    ring.Add<DemoRing>();

    GameObject& button = CreateUIObject(world, "SparkleBtn", &root);
    // High enough to leave the bottom band to the banner and its backdrop.
    AsRect(button)->anchoredPosition = {0, -700};
    AsRect(button)->sizeDelta = {520, 150};
    auto& buttonImage = button.Add<Image>({.sprite = art.button});
    auto& press = button.Add<Button>({});
    press.targetGraphic = Ref<Graphic>(buttonImage);
    Label(world, "Label", button.transform(), "Sparkle!", 64, Color::white(), {0, 0}, {520, 150});

    // The listener outlives this function, so it holds handles and tests them before use; a click
    // after either object is gone then skips that part. The clip is held by its own AssetRef.
    Ref<ParticleSystem> burst(burstSystem);
    Ref<AudioSource> source(clickSource);
    AssetRef<AudioClip> click = art.click;
    press.onClick.AddListener([burst, source, click] {
        if (source) source->PlayOneShot(click);
        if (burst) burst->Play();
    });
}

}  // namespace content
