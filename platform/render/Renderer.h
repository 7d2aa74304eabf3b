// Base of everything the world pass draws: sprites, mesh quads, particles,
// lines, the shine effect. The compositor draws enabled renderers on active
// objects by sorting order; equal orders keep hierarchy order (and component
// order on one object). Each concrete renderer keeps its sortingOrder field in
// its Props, so scenes write Add<SpriteRenderer>({.sprite = s, .sortingOrder = 4}).
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawContext.h"

namespace engine {

class Camera;
class World;

// What a renderer gets to draw itself in the world pass.
class WorldPass {
public:
    WorldPass(World& world, DrawContext& draw, const Camera& camera);
    ~WorldPass();

    World& world;
    DrawContext& draw;
    const Camera& camera;
    // World units to screen pixels (origin bottom-left).
    Affine2 worldToScreen;
    // The union of the active sprite masks, built on first request.
    const CoverageMask& SpriteMasks();

private:
    std::unique_ptr<CoverageMask> masks_;
};

class Renderer : public Component {
public:
    virtual int GetSortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    // World-space axis-aligned bounds of what it draws (empty when nothing).
    virtual Rect bounds() const = 0;
    // Draws into the frame; called only when enabled on an active object.
    virtual void Render(WorldPass& pass) = 0;
};

}  // namespace engine
