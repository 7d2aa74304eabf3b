/*
 * Builds a scene in which a blank case is drawn as a sprite and a colour layer lies over it as a
 * textured quad. Both pictures come from catalogue shape 0 and share one texture size, so their
 * outlines agree. The layer object carries the mesh, material and collider next to the masking
 * component that paints on it.
 */
#include "content/scenes/CanvasDemoScene.h"

#include <cairo.h>

#include "canvas/PelmoMasking.h"
#include "content/art/ArtCounts.h"
#include "content/art/kit/CairoKit.h"
#include "content/art/cases/CaseLooks.h"
#include "content/art/cases/CaseShapes.h"
#include "content/art/kit/SpriteMaking.h"
#include "platform/core/World.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIEventDispatcher.h"

using namespace engine;

namespace content {
namespace {

art::SpriteInfo CaseSpec(const char* name) { return {.name = name, .pixelsPerUnit = kCasePixelsPerUnit}; }

// A bright layer: a diagonal gradient with a scatter of hearts, on the case
// body only, so painting can never reach past the outline.
AssetRef<Texture> HeartsLayer(const art::CaseShape& shape) {
    auto sprite = art::DrawSprite(kCaseTextureWidth, kCaseTextureHeight, CaseSpec("canvas-demo-layer"),
                                  [&](cairo_t* cr) {
                                      // The clip has to be set before painting: cairo_paint fills
                                      // the whole clip region, which would otherwise be the full
                                      // rectangle of the texture.
                                      art::ClipToCaseBody(cr, shape);
                                      art::SetLinear(cr, {0, 0}, {kCaseTextureWidth, kCaseTextureHeight},
                                                     {{0, {0.98f, 0.35f, 0.60f, 1}}, {1, {1.0f, 0.70f, 0.25f, 1}}});
                                      cairo_paint(cr);
                                      art::SetColor(cr, {1, 1, 1, 0.55f});
                                      // Odd rows shift by 44, half the column step of 88, to
                                      // stagger the hearts: row 0 starts at x 44, row 1 at x 88,
                                      // ending at x 352.
                                      for (int row = 0; row < 8; ++row)
                                          for (int col = 0; col < 4; ++col)
                                              art::HeartPath(cr, {44.0f + col * 88 + (row % 2) * 44, 40.0f + row * 84},
                                                             34);
                                      // One fill for the 32 gathered hearts, so the 0.55 white is
                                      // laid down once even where two outlines might meet.
                                      cairo_fill(cr);
                                  });
    // The material takes a texture, so the sprite wrapper is dropped and the returned reference
    // keeps the texture alive.
    return sprite->texture;
}

}  // namespace

void BuildCanvasDemoScene(World& world) {
    const art::CaseShape& shape = art::CaseShapeAt(0);

    GameObject& camera = world.Create("Main Camera", {0, 0, -10});
    camera.SetTag("MainCamera");
    camera.Add<Camera>({.backgroundColor = {0.93f, 0.90f, 0.96f, 1}});
    world.Create("EventSystem").Add<UIEventDispatcher>();

    GameObject& plain = world.Create("Case");
    plain.Add<SpriteRenderer>(
        {.sprite = art::DrawSprite(kCaseTextureWidth, kCaseTextureHeight, CaseSpec("canvas-demo-case"),
                                   [&](cairo_t* cr) { art::DrawPlainCase(cr, shape); }),
         .sortingOrder = 1});

    // The layer canvas, as the decorating driver lays one: the layer image in
    // the material slot, a quad of the case's size, a collider for the cast.
    GameObject& layer = world.Create("ColorLayer");
    // Stretches the quad to the case's world size, so the layer's outline falls on that of the
    // sprite beneath.
    layer.transform().SetLocalScale({kCaseWorldSize.x, kCaseWorldSize.y, 1});
    layer.Add<MeshFilter>({.mesh = Mesh::Quad()});
    layer.Add<MeshRenderer>({.sharedMaterial = Material::Create(HeartsLayer(shape)), .sortingOrder = 2});
    layer.Add<MeshCollider>();
    layer.Add<PelmoMasking>({.isInitialAlphaZero = true, .paintColor = {255, 255, 255, 255}, .brushSize = 28});
}

}  // namespace content
