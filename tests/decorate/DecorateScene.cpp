/*
 * Builds the world that the decorating tests run in, then gives them ways to drive and read it.
 * The constructor points preferences at a temporary directory, creates the driver, and fills the
 * driver's fields in scene order: case, UI, tools, templates, machine, stickers, wallet. Buttons
 * call back into the driver through member function pointers. Begin must run before a test relies
 * on Start having happened; after that the pointer helpers and Contact push a change and step a
 * frame, while Press does not step. Several helpers find objects by child index, so the order in
 * which children are created matters.
 */
#include "tests/decorate/DecorateScene.h"

#include "canvas/PelmoMasking.h"
#include "decorate/AnimationHandler.h"
#include "decorate/BottleDrag.h"
#include "decorate/DragObjects.h"
#include "decorate/LaserMachineBtnController.h"
#include "decorate/StickerHandler.h"
#include "decorate/TriggerScript.h"
#include "decorate/keyChainDrag.h"
#include "decorate/rotate.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/MeshCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShineEffect.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventDispatcher.h"

using namespace engine;

// Sprites are told apart by name, not by picture: two names of equal length give the same pixels.
AssetRef<Sprite> NamedSprite(const std::string& name) {
    auto texture = Texture::Create(100, 100, name);
    for (size_t at = 0; at < texture->pixels().size(); at += 4) {
        // The cast keeps the value modulo 256: a name of 5 letters gives 185, one of 7 gives 259
        // and so wraps to 3.
        texture->pixels()[at + 0] = static_cast<uint8_t>(name.size() * 37);
        texture->pixels()[at + 3] = 255;
    }
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, name);
}

std::string SpriteName(const SpriteRenderer& r) { return r.sprite ? r.sprite->name : std::string(); }

namespace {

using Sprites = std::vector<AssetRef<Sprite>>;

// Numbers run from 0, so SpriteList("solid0_", 3) yields solid0_0, solid0_1 and solid0_2. A count
// of 0 gives an empty list.
Sprites SpriteList(const std::string& prefix, int count) {
    Sprites out;
    for (int i = 0; i < count; ++i) out.push_back(NamedSprite(prefix + std::to_string(i)));
    return out;
}

// A hidden object: components added to it wait for it to be shown.
GameObject& Hidden(World& world, const std::string& name, Transform* parent = nullptr, Vector3 at = {}) {
    GameObject& o = world.Create(name, at, parent);
    o.SetActive(false);
    return o;
}

// The object is switched off before it is returned, so components the caller adds to a hidden
// element land on an inactive object.
GameObject& UI(World& world, const std::string& name, Transform& parent, Vector2 at = {}, bool shown = true) {
    GameObject& o = CreateUIObject(world, name, &parent);
    if (!shown) o.SetActive(false);
    AsRect(o)->anchoredPosition = at;
    return o;
}

GameObject& UIButton(World& world, const std::string& name, Transform& parent, Vector2 at, std::function<void()> click,
                     AssetRef<Sprite> picture = nullptr, bool shown = true) {
    GameObject& o = UI(world, name, parent, at, shown);
    o.Add<Image>({.sprite = picture});
    o.Add<Button>().onClick.AddListener(std::move(click));
    return o;
}

// Returns the Text component, not its object, so it can be assigned straight to a label field.
// Raycasts are off so a label cannot take a click meant for a button.
Text& UIText(World& world, const std::string& name, Transform& parent) {
    return UI(world, name, parent).Add<Text>({.raycastTarget = false});
}

// A tool with its hit-area child placed where, at rest, it touches nothing.
GameObject& Tool(World& world, const std::string& name, const std::string& hitName, bool shown) {
    GameObject& tool = shown ? world.Create(name) : Hidden(world, name);
    tool.Add<SpriteRenderer>({.sprite = NamedSprite(name), .sortingOrder = 20});
    // The hit area has to be the first child, because Hit takes child 0. With the tool at the
    // origin its box covers y 7.5 to 8.5, clear of the water overlay, whose 11-high box ends at
    // 5.5.
    GameObject& hit = world.Create(hitName, Vector3{0, 8, 0}, &tool.transform());
    hit.Add<BoxCollider2D>({.size = {1, 1}});
    // Added last, so the hit child and its collider already exist when the component arrives.
    tool.Add<DragObjects>();
    return tool;
}

// The controller has a single layer holding a single state. The caller may still extend it through
// layers[0], as the laser machine does.
AssetRef<AnimatorController> OneState(const std::string& state, AssetRef<AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({.states = {{.name = state, .clip = std::move(clip)}}});
    return controller;
}

// The length is set directly, so the clip needs no curves to last a given time.
AssetRef<AnimationClip> Clip(float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->lengthOverride = length;
    return clip;
}

}  // namespace

// The header declares dir before worldPtr and worldPtr before world. That order is needed: the
// reference binds to an existing World, and at destruction the World goes before the directory its
// preferences live in.
DecorateScene::DecorateScene(DecorateSceneOptions options)
    : worldPtr(std::make_unique<World>()), world(*worldPtr) {
    // Comes before any preference is written or read, so each scene has storage of its own and
    // coins from one test cannot reach the next.
    world.Service<Prefs>().Configure(dir.path());
    // Stored before the driver exists, so the choice is in place whenever the driver looks for it.
    // Without the option the key stays absent, which is a different case from storing 0.
    if (options.caseSelect) world.Service<Prefs>().SetInt("CaseSelect", *options.caseSelect);
    // Sizes the lists that vary with the options. The texture sprites, like sprites, texture
    // buttons and hearts have fixed counts and ignore it.
    const int n = options.items;

    // The distance of 10 from the plane z = 0 is relied on by WorldAt, and the tag set next is how
    // Camera::main finds this camera.
    GameObject& camera = world.Create("Main Camera", Vector3{0, 0, -10});
    camera.SetTag("MainCamera");
    camera.Add<Camera>();
    world.Create("EventSystem").Add<UIEventDispatcher>();
    sounds = decorate_test::MakeSoundManager(world);

    GameObject& managerObject = world.Create("PhoneCaseManager");
    PhoneCaseManagerScript& d = managerObject.AddComponent<PhoneCaseManagerScript>();
    driver = &d;
    // Turns a driver method into a click callback. The returned function holds its own Ref and
    // method pointer, so it outlives this constructor, and a click after the driver is gone does
    // nothing. The outer lambda captures d by reference and must not be kept.
    auto call = [&d](void (PhoneCaseManagerScript::*op)()) {
        return [driver = Ref<PhoneCaseManagerScript>(d), op] {
            if (driver) (driver.get()->*op)();
        };
    };

    // --- The case and its catalogue
    GameObject& caseParent = world.Create("CaseParent");
    d.caseParent = caseParent;
    Transform& casePos = world.Create("CasePos", &caseParent.transform()).transform();
    GameObject& simple = world.Create("SimpleCase", &caseParent.transform());
    // Sorting orders form one stack across the scene: case 1, water case 2, dust case 3, water
    // overlay 4, drying layer 5, tools and bottle 20.
    d.simpleCase = simple.Add<SpriteRenderer>({.sortingOrder = 1});
    simple.Add<SpriteMask>();
    simple.Add<ShineEffect>().enabled = false;
    d.waterCase = world.Create("WaterCase", &caseParent.transform()).Add<SpriteRenderer>({.sortingOrder = 2});
    d.dustCase = world.Create("DustCase", &caseParent.transform()).Add<SpriteRenderer>({.sortingOrder = 3});

    // --- UI
    GameObject& ui = CreateUIObject(world, "Canvas");
    ui.Add<engine::Canvas>();
    Transform& root = ui.transform();

    // The case number goes into every sprite name, so a test can see both which case and which
    // item was applied: "solid1_2" is the third solid colour of the second case.
    for (int c = 0; c < 2; ++c) {
        const std::string k = std::to_string(c);
        GameObject& overlay = UI(world, "TextureCase" + k, root, {}, false);
        UI(world, "TextureImage", overlay.transform()).Add<Image>({.raycastTarget = false, .type = ImageType::Filled});
        overlay.Add<Image>({.raycastTarget = false});
        // Stays the overlay of case 0 whichever case the options select.
        if (c == 0) textureOverlay = &overlay;
        d._caseSelection.push_back({
            .CaseName = "Case " + k,
            .simpleCase = NamedSprite("simple" + k),
            .waterCase = NamedSprite("water" + k),
            .dustCase = NamedSprite("dust" + k),
            .glueCase = NamedSprite("glue" + k),
            .casePos = casePos,
            .textuerCanvasCase = *overlay.GetComponent<Image>(),
            .solidColorCase = SpriteList("solid" + k + "_", n),
            .glitterColorCase = SpriteList("glitter" + k + "_", n),
            .mixColorCase = SpriteList("mix" + k + "_", n),
            .artCase = SpriteList("art" + k + "_", n),
            .fullpatternTexture = SpriteList("dropped" + k + "_", n),
            .patternTexture = SpriteList("burnt" + k + "_", n),
        });
    }

    d.MainItemBar = UI(world, "MainItemBar", root, {}, false);
    for (int i = 0; i < 5; ++i) d.PaintScroller.push_back(UI(world, "PaintScroller" + std::to_string(i), root, {}, false));
    // The texture buttons live under the scroller at index 2, so they are out of sight until that
    // scroller is shown, though each is active itself.
    Transform& textures = d.PaintScroller[2]->transform();
    for (int i = 0; i < 4; ++i)
        textureButtons.push_back(&UIButton(world, "Texture" + std::to_string(i), textures,
                                           {-400.0f + 100 * i, -850}, call(&PhoneCaseManagerScript::TextureApplyingFun)));
    // The three Next buttons of the scene share one handler that takes no argument, so the
    // driver's own progress decides what a press leaves: first decorating, then the stickers, then
    // the charms.
    nextButton = &UIButton(world, "NextBtn", root, {450, 850}, call(&PhoneCaseManagerScript::NextScrollerBtn), nullptr,
                           false);
    d.nextBtn = *nextButton;
    GameObject& slider = UI(world, "SizeSlider", root, {0, -700}, false);
    d._slider = slider.Add<Slider>({.minValue = 0.2f, .maxValue = 2, .value = 0.5f});

    GameObject& stickers = UI(world, "StickerScroller", root, {}, false);
    d.stickerScroller = stickers;
    // The handler gets no index. What sets one button apart from another is its object, with its
    // name, its place in the row and its picture; the charms below work the same way.
    for (int i = 0; i < n; ++i)
        stickerButtons.push_back(&UIButton(world, "Sticker" + std::to_string(i), stickers.transform(),
                                           {-400.0f + 100 * i, -850}, call(&PhoneCaseManagerScript::StickerButtonPressed),
                                           NamedSprite("sticker" + std::to_string(i))));
    stickerNext = &UIButton(world, "StickerNext", stickers.transform(), {450, 850},
                            call(&PhoneCaseManagerScript::NextScrollerBtn));
    GameObject& charms = UI(world, "HangingScroller", root, {}, false);
    d.hangingScroller = charms;
    for (int i = 0; i < n; ++i)
        charmButtons.push_back(&UIButton(world, "Charm" + std::to_string(i), charms.transform(),
                                         {-400.0f + 100 * i, -850}, call(&PhoneCaseManagerScript::HangingButtonPressed),
                                         NamedSprite("charm" + std::to_string(i))));
    charmNext = &UIButton(world, "CharmNext", charms.transform(), {450, 850},
                          call(&PhoneCaseManagerScript::NextScrollerBtn));

    d.backBtn = UIButton(world, "BackBtn", root, {-450, 850}, [] {});
    // Both this click and the one of BackBtn are empty, so nothing these buttons do is wired here.
    // DoneBtn also starts hidden, and tests that press it early show it first.
    d.doneBtn = UIButton(world, "DoneBtn", root, {0, -600}, [] {}, nullptr, false);
    GameObject& panel = UI(world, "ComplatePanel", root, {}, false);
    d.complatePanel = panel;
    // Must stay the panel's first child: the tests reach the box that pops in and shrinks through
    // child 0.
    GameObject& box = UI(world, "Box", panel.transform());
    Text& reward = UIText(world, "CoinsShowTxt", box.transform());
    d.coinsShowTxt = reward;
    panelShadowText = &UIText(world, "Shadow", reward.transform());
    noThanks = &UIButton(world, "NoThanks", box.transform(), {0, -300}, call(&PhoneCaseManagerScript::NoThanksBtnPressed));
    d.finalCanvas = UI(world, "FinalCanvas", root, {}, false);
    GameObject& likes = UI(world, "LikesObj", root, {0, 500}, false);
    d.LikesObj = likes;
    d.likeImage = likes.Add<Image>({.raycastTarget = false});
    // A sibling of LikesObj, not its child, so the running counter can be hidden while the badge
    // is shown.
    d.likesTxt = UIText(world, "LikesTxt", root);
    d.likesSprite = SpriteList("like", 3);

    // Shown only together with the machine: it stops every loop while the machine stands still.
    laserButton = &UI(world, "LaserBtn", root, {400, -400}, false);
    laserButton->Add<Image>();
    laserButton->Add<LaserMachineBtnController>();

    // --- The cleaning stage
    water = &world.Create("Water");
    // Starts fully transparent, as does the drying layer below, so OverlayAlpha and DryingAlpha
    // both begin at 0.
    water->Add<SpriteRenderer>({.sprite = NamedSprite("wet"), .color = {1, 1, 1, 0}, .sortingOrder = 4});
    water->Add<BoxCollider2D>({.size = {6, 11}, .isTrigger = true});
    // DryingAlpha reads child 0 of the water, so this must remain the first child.
    world.Create("Drying", &water->transform())
        .Add<SpriteRenderer>({.sprite = NamedSprite("drying"), .color = {1, 1, 1, 0}, .sortingOrder = 5});
    water->Add<TriggerScript>();
    waterSpray = &Tool(world, "SprayObj", "Sprayhit", true);
    // Field and object names cross here: this field takes the object named "SprayObj", while the
    // driver's SprayObj field takes the one named "SprayBottle". In the same way WaterDryrerObj
    // holds the towel and HairDryrerObj the dryer.
    d.WaterSprayObj = *waterSpray;
    towel = &Tool(world, "Towel", "TowelHit", false);
    d.WaterDryrerObj = *towel;
    dryer = &Tool(world, "HairDryer", "DryerHit", false);
    d.HairDryrerObj = *dryer;

    bottle = &Hidden(world, "SprayBottle");
    bottle->Add<SpriteRenderer>({.sortingOrder = 20});
    world.Create("Nozzle", Vector3{0, 1, 0}, &bottle->transform());
    bottle->Add<BottleDrag>();
    d.SprayObj = *bottle;
    GameObject& glitter = Hidden(world, "GlitterBrush");
    glitter.Add<SpriteRenderer>({.sortingOrder = 20});
    d.glitterObj = glitter;
    // Not hidden itself, but its parent bottle is, so it becomes active together with the bottle.
    // It comes after Nozzle, which stays the bottle's first child.
    GameObject& spray = world.Create("SprayParticle", &bottle->transform());
    d.sprayParticle = spray.Add<ParticleSystem>();
    world.Create("MixLayer1", &spray.transform()).Add<ParticleSystem>();
    world.Create("MixLayer2", &spray.transform()).Add<ParticleSystem>();
    d.starParticle = Hidden(world, "StarParticle").Add<ParticleSystem>();
    d.finalParticle_1 = Hidden(world, "FinalParticle1").Add<ParticleSystem>();
    d.finalParticle_2 = Hidden(world, "FinalParticle2").Add<ParticleSystem>();

    // --- Layer templates
    GameObject& canvasTemplate = Hidden(world, "CasePrefab");
    canvasTemplate.Add<MeshFilter>({.mesh = Mesh::Quad()});
    canvasTemplate.Add<MeshRenderer>({.sharedMaterial = Material::Create()});
    canvasTemplate.Add<MeshCollider>();
    // Goes on after the mesh filter, renderer and collider, so they are present by the time it is
    // added.
    canvasTemplate.Add<PelmoMasking>({});
    d.casePrefab = canvasTemplate;
    GameObject& artTemplate = Hidden(world, "ArtObject");
    artTemplate.Add<MeshFilter>({.mesh = Mesh::Quad()});
    artTemplate.Add<MeshRenderer>({.sharedMaterial = Material::Create()});
    d.artObject = artTemplate;
    GameObject& artAnim = Hidden(world, "ArtAnim");
    artAnim.Add<Animator>({.controller = OneState("Painting", Clip(8))});
    d.ArtAnim = artAnim;

    // --- Pattern and laser machine
    GameObject& patternParent = world.Create("TexturePatternParent");
    d.texturePatternParent = patternParent.transform();
    pattern = &world.Create("Pattern", Vector3{0, 0, 0}, &patternParent.transform());
    // The telling name lets a test notice when the pattern still shows its old sprite instead of
    // one the driver has set.
    pattern->Add<SpriteRenderer>({.sprite = NamedSprite("left from the editor")});
    pattern->SetActive(false);
    laserRig = &world.Create("LaserRig");
    auto rig = std::make_shared<AnimatorController>();
    // This controller belongs to the rig, the machine's parent, and is separate from the machine's
    // own one below. Exit and burn therefore play on two different animators.
    rig->layers.push_back({.states = {{.name = "machineIdle", .clip = Clip(1)}, {.name = "machineExitAnim", .clip = Clip(1)}}});
    laserRig->Add<Animator>({.controller = rig});
    laserMachine = &Hidden(world, "LaserMachine", &laserRig->transform());
    auto burn = Clip(2);
    // The event sits at second 2 of a 2-second clip, so smoke is called for only when the burn has
    // run to its end. AnimationHandler is on the animator's own object to receive the call.
    burn->AddEvent(2, "SmokeOn");
    auto machine = OneState("machineBurn", burn);
    machine->layers[0].states.push_back({.name = "Idel", .clip = Clip(1)});
    // At speed 0 the burn does not advance even when the machine is shown, so the smoke event is
    // not reached until the speed is raised.
    d.laserMachineAnimator = laserMachine->Add<Animator>({.controller = machine, .speed = 0});
    auto& handler = laserMachine->AddComponent<AnimationHandler>();
    handler.smokeParticle = Hidden(world, "Smoke", &laserMachine->transform()).Add<ParticleSystem>();

    // --- Final show
    GameObject& hearts = Hidden(world, "HeartParent");
    // Hearts start at scale 0 so that growth can be measured, and are read by child index, so
    // creation order is the order in which the show fills them.
    for (int i = 0; i < 3; ++i)
        world.Create("Heart" + std::to_string(i), &hearts.transform()).transform().SetLocalScale({0, 0, 0});
    d.heartParent = hearts;
    d.woodenBoard = world.Create("WoodenBoard");

    // --- Stickers and the charm
    d.stickerParent = world.Create("StickerParent");
    GameObject& sticker = Hidden(world, "StickerPref");
    sticker.SetTag("Sticker");
    sticker.Add<SpriteRenderer>({.sprite = NamedSprite("template sticker")});
    sticker.Add<BoxCollider2D>({.size = {2, 2}});
    GameObject& handles = world.Create("Handles", &sticker.transform());
    // Each handle's 0.5 box is centred 1.2 from the middle on both axes and so starts at 0.95,
    // while the sticker's own box ends at 1. They overlap only in a 0.05 corner, and a press on a
    // handle's centre misses the sticker body.
    auto handle = [&](const std::string& name, Vector3 at) -> GameObject& {
        GameObject& h = world.Create(name, at, &handles.transform());
        h.Add<SpriteRenderer>({.sprite = NamedSprite(name)});
        h.Add<BoxCollider2D>({.size = {0.5f, 0.5f}});
        return h;
    };
    handle("Tick", {1.2f, 1.2f, 0}).Add<StickerHandler>();
    // Tick and Cross carry the same component and differ here only in name, sprite and place.
    handle("Cross", {-1.2f, 1.2f, 0}).Add<StickerHandler>();
    handle("Rotate", {1.2f, -1.2f, 0}).Add<rotate>();
    sticker.Add<keyChainDrag>();
    d.stickerPref = sticker;
    GameObject& charm = Hidden(world, "HangingPref");
    charm.Add<BoxCollider2D>({.size = {1, 1}});
    // The picture is on a child and has no sprite yet, while the collider and the drag component
    // sit on the parent.
    world.Create("CharmPicture", &charm.transform()).Add<SpriteRenderer>();
    charm.Add<keyChainDrag>();
    d.hangingPref = charm;

    // --- The rest of the driver's lists
    d.solidSprayBottles = SpriteList("solidBottle", n);
    d.glitterBrush = SpriteList("brush", n);
    d.mixColorSprayBottles = SpriteList("mixBottle", n);
    d.textureSprite = SpriteList("texture", 3);
    // Only red changes, so it identifies the item: 0.1, 0.2 and 0.3 for the default three.
    for (int i = 0; i < n; ++i) d.solidColor.push_back({0.1f * static_cast<float>(i + 1), 0.5f, 0.25f, 1});

    // --- The wallet
    GameObject& walletObject = world.Create("CoinsHandler");
    wallet = &walletObject.AddComponent<CoinsHandler>();
    balance = &UIText(world, "CoinsTxt", root);
    // The labels are set after the component is added but before Begin, so they are in place when
    // the wallet's Start runs.
    wallet->txt_1 = *balance;
    wallet->txt_2 = UIText(world, "CoinsTxtMenu", root);
}

// Kept apart from the constructor so that a test can still change fields before the first Start.
void DecorateScene::Begin() { world.Step(); }

// Only these two need hiding, since the towel, the dryer and the bottle are created hidden. They
// are switched off, not destroyed, so the pointers to them stay valid.
void DecorateScene::ClearCleaningStage() {
    waterSpray->SetActive(false);
    water->SetActive(false);
}

Vector2 DecorateScene::ScreenOf(Vector3 worldPoint) const {
    return Camera::main(world)->WorldToScreenPoint(worldPoint);
}

Vector3 DecorateScene::WorldAt(GameObject& uiElement) const {
    auto corners = AsRect(uiElement)->GetWorldCorners();  // screen pixels under the canvas
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230). The depth of 10 from a camera at z = -10 puts the result on the plane
    // z = 0, where the case lies.
    Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    return Camera::main(world)->ScreenToWorldPoint({centre.x, centre.y, 10});
}

// The event is queued first and the frame stepped after, so the scene has already reacted when
// this returns. A drag is one call of this, some moves, then PointerUp, each costing a frame.
void DecorateScene::PointerDown(Vector3 p) {
    world.Service<Input>().PushMouseButton(0, true, ScreenOf(p));
    world.Step();
}
void DecorateScene::PointerMove(Vector3 p) {
    world.Service<Input>().PushMouseMove(ScreenOf(p));
    world.Step();
}
void DecorateScene::PointerUp(Vector3 p) {
    world.Service<Input>().PushMouseButton(0, false, ScreenOf(p));
    world.Step();
}

// Goes straight to the Button, so no raycast decides whether the click lands, and no frame passes.
// A test must step the world itself to see anything animated.
void DecorateScene::Press(GameObject& button) {
    button.GetComponent<Button>()->Press();
}

// Brings the hit area, not the tool's centre, onto the water at the origin: with an offset of (0,
// 8, 0) the tool goes to (0, -8, 0). The offset is local, so the tool must be unrotated and
// unscaled.
void DecorateScene::Contact(GameObject& tool) {
    const Vector3 hitOffset = Hit(tool).transform().localPosition();
    tool.transform().SetPosition(Vector3{0, 0, 0} - hitOffset);
    // Physics needs a frame with the boxes overlapping to notice the contact, and another after
    // the move to notice that it ended. The tool is left at y = 30, not put back.
    world.Step();
    tool.transform().SetPosition({0, 30, 0});
    world.Step();
}

GameObject& DecorateScene::Hit(GameObject& tool) const { return tool.transform().GetChild(0)->gameObject(); }

float DecorateScene::OverlayAlpha() const { return water->GetComponent<SpriteRenderer>()->color.a; }

float DecorateScene::DryingAlpha() const {
    return water->transform().GetChild(0)->GetComponent<SpriteRenderer>()->color.a;
}

// Reads the stored value, not the wallet's labels, so a test checks what was really saved.
int DecorateScene::StoredCoins() { return world.Service<Prefs>().GetInt("CoinsEarned"); }
