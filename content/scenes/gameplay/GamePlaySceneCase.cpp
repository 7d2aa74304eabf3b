// The workbench: camera and event system, the studio backdrop and the work
// board, and the case itself. The case's pictures stack as the cleaning
// story goes: the plain case at the bottom, the dust over it, the wet look
// over both (the water overlay, whose opacity is the wetness). The catalogue
// names every case; only the chosen one carries pictures.
#include "content/scenes/gameplay/GamePlayGlueFinish.h"
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "content/scenes/gameplay/GamePlayTextureOverlay.h"
#include "content/scenes/shared/ScreenFit.h"
#include "decorate/TriggerScript.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/RenderGroup.h"
#include "platform/render/ShineEffect.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventDispatcher.h"

using namespace engine;

namespace content::gameplay {
namespace {

void MakeCameraAndEvents(GamePlayBuild& b) {
    MakeSceneCamera(b.world, {0.99f, 0.93f, 0.91f, 1});
    b.world.Create("EventSystem").Add<UIEventDispatcher>();
}

// The texture overlay's holder: an image whose first child shows the chosen
// texture, wiped in from the top. It lies outside every canvas; the renderer
// on it draws it into the world over the case.
Image& MakeTextureHolder(GamePlayBuild& b) {
    GameObject& holder = CreateUIObject(b.world, "TextureCase", b.caseBody);
    auto& image = holder.Add<Image>({.raycastTarget = false});
    GameObject& shown = CreateUIObject(b.world, "TextureImage", &holder.transform());
    shown.Add<Image>({.raycastTarget = false,
                      .type = ImageType::Filled,
                      .fillMethod = FillMethod::Vertical,
                      .fillOrigin = static_cast<int>(OriginVertical::Top)});
    holder.Add<GamePlayTextureOverlay>({.size = kCaseSize});
    holder.SetActive(false);
    return image;
}

void MakeCatalogue(GamePlayBuild& b, Transform& casePos, Image& textureHolder) {
    const CaseArt& chosen = *b.art.chosen;
    for (size_t i = 0; i < b.art.caseNames.size(); ++i) {
        CaseSelection entry;
        entry.CaseName = b.art.caseNames[i];
        entry.casePos = casePos;
        entry.textuerCanvasCase = textureHolder;
        if (static_cast<int>(i) == chosen.index) {
            entry.simpleCase = chosen.plain;
            entry.waterCase = chosen.water;  // water alone, so the dust shows through until it is washed
            entry.dustCase = chosen.dusty;
            entry.glueCase = chosen.glue;
            entry.solidColorCase = chosen.solid;
            entry.glitterColorCase = chosen.glitter;
            entry.mixColorCase = chosen.mixColor;
            entry.artCase = chosen.art;
            entry.fullpatternTexture = chosen.patternDropped;
            entry.patternTexture = chosen.patternBurnt;
        }
        b.driver._caseSelection.push_back(std::move(entry));
    }
    b.driver.textureSprite = chosen.texture;
}

}  // namespace

void BuildWorkbench(GamePlayBuild& b) {
    MakeCameraAndEvents(b);
    const GamePlayPictures& art = b.art;
    PhoneCaseManagerScript& d = b.driver;

    WorldBackdrop(b.world, "Backdrop", art.common.backgrounds.gameplayCanvas, order::kBackdrop);
    d.woodenBoard = WorldSprite(b.world, "WoodenBoard", nullptr, {kCaseCentre.x, kCaseCentre.y, 0},
                                art.common.backgrounds.workBoard, order::kBoard);

    GameObject& stage = b.world.Create("CaseParent", kCaseCentre);
    d.caseParent = stage;
    // Flattened by the driver once the decoration is fixed; the sparkles
    // (kStars) and the charm (kCharm) above keep moving on their own.
    stage.Add<RenderGroup>({.fromOrder = order::kShadow, .toOrder = order::kCamera});
    GameObject& body = b.world.Create("CaseBody", &stage.transform());
    body.transform().SetLocalScale({kCaseScale, kCaseScale, 1});
    b.caseBody = &body.transform();

    WorldSprite(b.world, "CaseShadow", b.caseBody, {0.12f, -0.18f, 0}, art.chosen->shadow, order::kShadow);
    WorldSprite(b.world, "CameraModule", b.caseBody, {}, art.chosen->camera, order::kCamera);
    // The module's ring, which the charm hangs from.
    GameObject& ring = b.world.Create("CharmRing", b.caseBody);
    ring.transform().SetLocalPosition({art.chosen->cameraRing.x, art.chosen->cameraRing.y, 0});
    b.charmRing = &ring.transform();
    GameObject& plain = WorldSprite(b.world, "SimpleCase", b.caseBody, {}, nullptr, order::kPlainCase);
    d.simpleCase = *plain.GetComponent<SpriteRenderer>();
    plain.Add<SpriteMask>({});
    plain.Add<ShineEffect>({.color = {1, 1, 1, 0.65f}, .width = 0.3f, .angle = 25, .duration = 0.9f, .delay = 0.3f})
        .enabled = false;

    // The water overlay: water alone, clear at first; its first child is the dust.
    GameObject& water = WorldSprite(b.world, "Water", b.caseBody, {}, nullptr, order::kWater, {1, 1, 1, 0});
    d.waterCase = *water.GetComponent<SpriteRenderer>();
    GameObject& dust = WorldSprite(b.world, "Dust", &water.transform(), {}, nullptr, order::kDust);
    d.dustCase = *dust.GetComponent<SpriteRenderer>();
    water.Add<BoxCollider2D>(
        {.size = {kCaseSize.x * kWaterTriggerShare.x, kCaseSize.y * kWaterTriggerShare.y}, .isTrigger = true});
    water.AddComponent<TriggerScript>();

    Image& textureHolder = MakeTextureHolder(b);
    GameObject& casePos = b.world.Create("CasePos", b.caseBody);
    b.casePos = &casePos.transform();
    MakeCatalogue(b, casePos.transform(), textureHolder);

    // One pattern object: dropped onto the case, then burnt in.
    GameObject& patterns = b.world.Create("TexturePatternParent", b.caseBody);
    d.texturePatternParent = patterns.transform();
    GameObject& pattern = WorldSprite(b.world, "Pattern", &patterns.transform(), {}, nullptr, 10);
    pattern.SetActive(false);

    d.stickerParent = b.world.Create("StickerParent", &stage.transform());

    // The glue dries matte: its finish joins the glue layer when it is complete.
    GameObject& dried = WorldSprite(b.world, "DriedGlue", b.caseBody, {}, art.chosen->glueDried, order::kWater,
                                    {1, 1, 1, 0});
    dried.SetActive(false);
    auto& finish = b.world.Create("GlueFinish").AddComponent<GamePlayGlueFinish>();
    finish.driver = d;
    finish.matte = *dried.GetComponent<SpriteRenderer>();
    finish.dryness = d.dustCase;
    finish.wet = water;
}

}  // namespace content::gameplay
