// The hand tools. The cleaning tools (water spray, towel, hair dryer) follow
// the finger; each has a small hit area that the water overlay counts, under
// the finger where the tool is held. The spray bottle and the glitter brush jump
// to the finger wherever the case is pressed; their tip is their pivot, so
// paint lands where they point.
//
// Every draggable slides in to world x 0 when first shown; the cleaning
// tools keep their pictures below the case from there (kToolRest), so at
// rest they cover nothing and the player picks them up.
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "content/scenes/gameplay/GamePlayWipeTrail.h"
#include "decorate/BottleDrag.h"
#include "decorate/DragObjects.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace content::gameplay {
namespace {

// A cleaning tool: its hit area is its first child, shown only while the
// tool is held (so each new press over the case counts as a contact, and the
// area never takes the press meant for the tool); its picture the second.
// Offsets are from the picture's pivot, as the art gives them.
struct CleaningTool {
    const char* name;
    const char* hitName;
    SpriteRef body;
    Vector2 hitAt;
    SpriteRef effect;  // the spray or air shown in front of the tool; none for the towel
    Vector2 effectAt;
    bool hitOnlyWhileHeld;  // isChild
    bool shown;
    bool gripAtHit;  // held around the hit area, else by the whole picture
};

GameObject& MakeCleaningTool(GamePlayBuild& b, const CleaningTool& t) {
    const ToolArt& art = b.art.common.tools;
    GameObject& tool = b.world.Create(t.name);
    const Vector3 rest = kToolRest;
    GameObject& hit = b.world.Create(t.hitName, &tool.transform());
    hit.transform().SetLocalPosition(rest + Vector3{t.hitAt.x, t.hitAt.y, 0});
    hit.Add<BoxCollider2D>({.size = art.hitSize});
    if (t.effect)
        WorldSprite(b.world, "Effect", &hit.transform(), {t.effectAt.x - t.hitAt.x, t.effectAt.y - t.hitAt.y, 0},
                    t.effect, order::kToolEffect);
    WorldSprite(b.world, "Body", &tool.transform(), rest, t.body, order::kTools);
    // A press goes to what is drawn on top, so the root takes the picture's
    // order. The tool is held where it acts: a sprayer or a dryer by its
    // nozzle end, the grip box centred on the hit area, so the finger moves
    // the spray or the air; the towel by its whole picture.
    tool.Add<SpriteRenderer>({.sortingOrder = order::kTools});
    const Rect picture = t.body ? t.body->localBounds() : Rect{-1, -1, 2, 2};
    const Vector2 grip = t.gripAtHit ? kToolGrip : Vector2{picture.width, picture.height};
    const Vector2 gripAt = t.gripAtHit ? t.hitAt
                                       : Vector2{picture.x + picture.width / 2, picture.y + picture.height / 2};
    tool.Add<BoxCollider2D>({.size = grip, .offset = {rest.x + gripAt.x, rest.y + gripAt.y}});
    // A player also reaches for the body of a sprayer or a dryer: the whole
    // picture takes the press too, after the grip box (the tool's first collider).
    if (t.gripAtHit)
        tool.Add<BoxCollider2D>(
            {.size = {picture.width, picture.height},
             .offset = {rest.x + picture.x + picture.width / 2, rest.y + picture.y + picture.height / 2}});
    tool.Add<DragObjects>().isChild = t.hitOnlyWhileHeld;
    if (!t.shown) tool.SetActive(false);
    return tool;
}

ParticleSystemProps Mist(Color colour, int sortingOrder) {
    // World space: the mist trails behind a moving bottle.
    return {.main = {.startLifetime = {0.35f, 0.7f},
                     .startSpeed = {0.2f, 0.9f},
                     .startSize = {0.25f, 0.6f},
                     .startColor = colour,
                     .worldSpace = true},
            .emission = {.rateOverTime = 60},
            .shape = {.shapeType = ParticleShapeType::Circle, .radius = 0.35f},
            .overLifetime = {.endAlpha = 0, .endSize = 1.6f},
            .sortingOrder = sortingOrder};
}

// The spray bottle for glue and colours. Its first child is the nozzle
// point the glue canvas follows (the cans' pivot, under the finger); under it the spray and the two extra layers
// of the mixed-colour look. Shown only while held.
void MakeSprayBottle(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    const ToolArt& art = b.art.common.tools;
    GameObject& bottle = b.world.Create("SprayBottle");
    bottle.Add<SpriteRenderer>({.sprite = art.glueBottle, .sortingOrder = order::kTools});
    GameObject& nozzle = b.world.Create("Nozzle", &bottle.transform());
    nozzle.transform().SetLocalPosition({art.bottleNozzle.x, art.bottleNozzle.y, 0});
    GameObject& spray = b.world.Create("SprayParticle", &nozzle.transform());
    d.sprayParticle = spray.Add<ParticleSystem>(Mist({1, 1, 1, 0.8f}, order::kToolEffect));
    b.world.Create("MixLayer1", &spray.transform())
        .Add<ParticleSystem>(Mist({1, 0.45f, 0.75f, 0.7f}, order::kToolEffect));
    b.world.Create("MixLayer2", &spray.transform())
        .Add<ParticleSystem>(Mist({0.4f, 0.8f, 1, 0.7f}, order::kToolEffect));
    bottle.Add<BottleDrag>().isChild = true;
    bottle.SetActive(false);
    d.SprayObj = bottle;
}

void MakeGlitterBrush(GamePlayBuild& b) {
    GameObject& brush = b.world.Create("GlitterBrush");
    brush.Add<SpriteRenderer>({.sprite = b.art.common.tools.glitterBrush, .sortingOrder = order::kTools});
    GameObject& sparkle = b.world.Create("BrushSparkle", &brush.transform());
    ParticleSystemProps p = Mist({1, 0.95f, 0.7f, 1}, order::kToolEffect);
    p.sprite = b.art.common.effects.sparkle;
    p.main.startSize = MinMax(0.2f, 0.45f);
    p.emission.rateOverTime = 30;
    p.overLifetime.rotationSpeed = 180;
    sparkle.Add<ParticleSystem>(p);
    brush.Add<BottleDrag>().isChild = true;
    brush.SetActive(false);
    b.driver.glitterObj = brush;
}

// The towel's trail lies over the water (after its first child, the dust).
void MakeWipeTrail(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    SpriteRenderer* water = d.waterCase.get();
    GameObject* towel = d.WaterDryrerObj.get();
    if (!water || !towel) return;
    GameObject& trail = WorldSprite(b.world, "WipeTrail", &water->transform(), {}, nullptr, order::kWipeTrail);
    auto& wipe = trail.AddComponent<GamePlayWipeTrail>();
    wipe.water = *water;
    if (Transform* hit = towel->transform().Find("TowelHit")) wipe.towelHit = hit->gameObject();
    wipe.towel = *towel->GetComponent<DragObjects>();
    wipe.clean = b.art.chosen->plain;
}

// Stars over the clean case, for the three seconds the shine plays.
void MakeCleaningSparkle(GamePlayBuild& b) {
    GameObject& stars = b.world.Create("StarParticle", b.caseBody);
    const ParticleSystemProps p{.main = {.startLifetime = {0.6f, 1.2f},
                                         .startSpeed = {0.1f, 0.6f},
                                         .startSize = {0.35f, 0.8f},
                                         .startRotation = {0, 90},
                                         .startColor = {1, 0.97f, 0.75f, 1}},
                                .emission = {.rateOverTime = 28},
                                .shape = {.shapeType = ParticleShapeType::Box, .boxSize = kCaseSize * 0.9f},
                                .overLifetime = {.endAlpha = 0, .endSize = 0.3f, .rotationSpeed = 90},
                                .sprite = b.art.common.effects.star,
                                .sortingOrder = order::kStars};
    b.driver.starParticle = stars.Add<ParticleSystem>(p);
    stars.SetActive(false);
}

}  // namespace

void BuildTools(GamePlayBuild& b) {
    PhoneCaseManagerScript& d = b.driver;
    const ToolArt& art = b.art.common.tools;
    d.WaterSprayObj = MakeCleaningTool(b, {.name = "SprayObj",
                                           .hitName = "Sprayhit",
                                           .body = art.waterSpray,
                                           .hitAt = art.waterSprayHit,
                                           .effect = art.waterMist,
                                           .effectAt = art.waterMistOffset,
                                           .hitOnlyWhileHeld = true,
                                           .shown = true,
                                           .gripAtHit = true});
    d.WaterDryrerObj = MakeCleaningTool(b, {.name = "Towel",
                                            .hitName = "TowelHit",
                                            .body = art.towel,
                                            .hitAt = art.towelHit,
                                            .effect = nullptr,
                                            .effectAt = {},
                                            .hitOnlyWhileHeld = true,
                                            .shown = false,
                                            .gripAtHit = false});
    d.HairDryrerObj = MakeCleaningTool(b, {.name = "HairDryer",
                                           .hitName = "DryerHit",
                                           .body = art.hairDryer,
                                           .hitAt = art.hairDryerHit,
                                           .effect = art.hairDryerAir,
                                           .effectAt = art.hairDryerAirOffset,
                                           .hitOnlyWhileHeld = true,
                                           .shown = false,
                                           .gripAtHit = true});
    MakeWipeTrail(b);
    MakeSprayBottle(b);
    MakeGlitterBrush(b);
    MakeCleaningSparkle(b);
    // The looks each item gives the tools, and the spray colour of each solid.
    d.solidSprayBottles = art.solidSprayBottles;
    d.mixColorSprayBottles = art.mixColorSprayBottles;
    d.glitterBrush = art.glitterBrushes;
    d.solidColor = b.art.solidColors;
}

}  // namespace content::gameplay
