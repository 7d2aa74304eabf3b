// The layer templates and the art animation. Every painted layer is a clone
// of the canvas template: a case-sized quad whose canvas starts transparent
// over its layer image and shows the image where the brush passes. Art
// layers are plain quads, "printed" while ArtAnim plays.
#include "canvas/PelmoMasking.h"
#include "content/scenes/gameplay/GamePlayLayout.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "content/scenes/gameplay/GamePlaySceneParts.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace content::gameplay {

// How the canvases paint, chosen for a finger on a phone (docs/content.md).
const PelmoMaskingProps kCanvasSettings{
    .enableTouch = false,  // the first finger arrives as the primary mouse button
    .isInitialAlphaZero = true,
    .paintLayerMask = static_cast<int>(LayerBit(kPaintLayer)),
    .isFollowObject = false,  // colours land under the finger; the glue follows the nozzle
    .connectBrushStokes = true,
    .paintColor = {255, 255, 255, 255},  // reveal the layer image as it is
    .brushSize = 44,
    .Complete = -20,
};

namespace {

AssetRef<Mesh> CaseQuad() {
    auto mesh = std::make_shared<Mesh>(*Mesh::Quad());
    mesh->name = "CaseQuad";
    for (Vector3& v : mesh->vertices) v = {v.x * kCaseSize.x, v.y * kCaseSize.y, 0};
    return mesh;
}

GameObject& MakeQuadTemplate(GamePlayBuild& b, const std::string& name, const AssetRef<Mesh>& mesh) {
    GameObject& templ = b.world.Create(name, b.casePos);
    templ.Add<MeshFilter>({.mesh = mesh});
    templ.Add<MeshRenderer>({.sharedMaterial = Material::Create()});
    templ.SetActive(false);
    return templ;
}

// A print bar sweeping down the case and back while the art timer runs,
// casting its light line and trailing sparkles.
AssetRef<AnimatorController> PrintingLoop() {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = true;
    const float top = kCaseSize.y * kCaseScale * 0.5f, bottom = -top;
    clip->Position("Printer", {{0, {0, top, 0}}, {2.0f, {0, bottom, 0}}, {4.0f, {0, top, 0}}},
                   CurveInterpolation::Smooth);
    // The light flickers four times a second.
    std::vector<Keyframe<Color>> flicker;
    for (int i = 0; i <= 16; ++i) flicker.push_back({0.25f * float(i), {1, 1, 1, i % 2 ? 0.55f : 0.95f}});
    clip->ColorKeys("Printer/Light", flicker);
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({.states = {{.name = "ArtPrinting", .clip = clip}}});
    return controller;
}

void MakeArtAnim(GamePlayBuild& b) {
    const MachineArt& art = b.art.common.machines;
    GameObject& anim = b.world.Create("ArtAnim", kCaseCentre);
    GameObject& printer = WorldSprite(b.world, "Printer", &anim.transform(), {}, art.printer, order::kArtAnim + 1);
    WorldSprite(b.world, "Light", &printer.transform(), {0, -0.75f, 0}, art.printLight, order::kArtAnim);
    anim.Add<Animator>({.controller = PrintingLoop()});
    anim.SetActive(false);
    b.driver.ArtAnim = anim;
}

}  // namespace

void BuildLayerTemplates(GamePlayBuild& b) {
    const AssetRef<Mesh> quad = CaseQuad();
    GameObject& canvas = MakeQuadTemplate(b, "CasePrefab", quad);
    canvas.SetLayer(kPaintLayer);
    canvas.Add<MeshCollider>({});
    canvas.Add<PelmoMasking>(kCanvasSettings);
    b.driver.casePrefab = canvas;
    b.driver.artObject = MakeQuadTemplate(b, "ArtObject", quad);
    MakeArtAnim(b);
}

}  // namespace content::gameplay
