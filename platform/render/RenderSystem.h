// The compositor. Each frame (Phase::Render) it clears the frame to the main
// camera's background, draws the world's renderers by sorting order, then runs
// the overlay passes that upper layers registered (the UI canvas, then the
// immediate GUI pass) in ascending order. The frame is the screen's size.
//
// The passes are recorded first and compared with the previous frame's
// record; only the areas where they differ are drawn again (nothing at all
// for a frame that did not change). The result is the same as a full redraw.
//
//   auto& render = world.Service<engine::RenderSystem>();
//   int id = render.AddOverlayPass(100, [](engine::DrawContext& ctx) { ... });
//   world.Step();
//   render.framebuffer().SavePng("shot.png");
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/World.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/PixmanImage.h"

namespace engine {

class World;
class Camera;
class Renderer;
class RenderGroup;

class RenderSystem : public System {
public:
    using OverlayPass = std::function<void(DrawContext&)>;

    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    void Run(Phase phase, World& world) override;
    // Composes a frame now (outside the frame loop, e.g. for a screenshot).
    void Render();

    // Returns an id for RemoveOverlayPass. Equal orders run in the order added.
    int AddOverlayPass(int order, OverlayPass pass);
    void RemoveOverlayPass(int id);

    // Off: frames are not composed (the last one stays readable).
    bool renderEveryFrame = true;
    // Off: every frame is drawn whole.
    bool dirtyRegions = true;
    // Off: pictures shown scaled are always drawn scaled, never from a copy
    // resampled at screen scale (DrawContext::screenScaleCopies).
    bool screenScaleCopies = true;
    // On: particles turn in steps of 2 degrees, drawn from copies turned
    // once (DrawContext::turnedCopies); several times cheaper, not the same
    // pixels. Off by default.
    bool turnedCopies = false;
    // Off: render groups are never drawn from their pictures; their renderers
    // draw one by one, as they would without the group (for comparing the two).
    bool renderGroups = true;
    // On (the default): turned pictures with a clear ring are drawn by the
    // compositor's own bilinear walk, the same pixels as pixman's transform
    // (DrawContext::ownTurnedDraws). Off: by pixman, for comparison.
    bool ownTurnedDraws = true;
    // The next frame is drawn whole.
    void Invalidate();

    const Framebuffer& framebuffer() const { return framebuffer_; }
    uint64_t framesRendered() const { return framesRendered_; }
    // Pixels drawn again by the last frame (0 when nothing changed).
    int64_t lastPixelsRedrawn() const { return lastPixelsRedrawn_; }
    // Off: the areas that changed are always drawn from the background up,
    // never from the kept picture of the frame's unchanged first draws.
    bool keepStillBase = true;
    // Drawing commands of the last frame that came from that picture.
    size_t lastBaseDraws() const { return lastBaseDraws_; }
    // Draws of the last frame made from a copy at screen scale.
    int lastScreenScaledDraws() const { return context_->screenScaledDraws(); }

    // The frame areas drawn since the last call, merged (empty when nothing
    // changed): what a window has to upload and show again.
    std::vector<FrameArea> TakeChangedAreas();
    // Something outside the compositor drew over this area of the frame (a
    // front end's overlay): it counts as changed for the next present, and
    // the next frame draws it again so that nothing of the overlay stays
    // behind once it is gone. An overlay that draws every frame marks its
    // area every frame.
    void MarkChanged(const FrameArea& area);

private:
    struct Overlay {
        int id;
        int order;
        OverlayPass pass;
    };
    // The world's renderers in drawing order; a render group drawn from its
    // picture has the picture's draw on its first member and skips the rest.
    struct WorldItem {
        int order;
        size_t sequence;
        Renderer* renderer;
        RenderGroup* group = nullptr;
        bool skip = false;
        int standIn = -1;  // index of the group's picture draw, on its first member
    };
    std::vector<WorldItem> CollectWorld(const Camera& camera);
    // The pictures' draws that stand for flattened groups.
    std::vector<ImageDraw> PrepareGroups(std::vector<WorldItem>& items, const Camera& camera);
    void RecordWorld(DrawContext& ctx, const Camera& camera, const std::vector<WorldItem>& items,
                     const std::vector<ImageDraw>& standIns);
    // How many of the list's first drawing commands the still base holds
    // (0: none), rebuilding it when that pays; see Render.
    size_t PrepareBase(const DisplayList& list);

    World& world_;
    SceneInfo scene_;  // the scene the kept copies were made for
    Framebuffer framebuffer_;
    std::unique_ptr<DrawContext> context_;
    std::unique_ptr<DisplayList> previous_;
    std::vector<Overlay> overlays_;
    int nextOverlayId_ = 1;
    std::vector<pix::Box> changed_;  // since TakeChangedAreas
    std::vector<pix::Box> marked_;   // by MarkChanged, for the next frame
    // The still base: the background and the first drawing commands of the
    // frame, drawn once over the whole frame while they stay the same.
    pix::Image base_;
    std::vector<uint64_t> baseHashes_;
    Color baseBackground_;
    int baseWidth_ = 0, baseHeight_ = 0;
    int baseGrowFrames_ = 0;
    size_t lastBaseDraws_ = 0;
    uint64_t framesRendered_ = 0;
    int64_t lastPixelsRedrawn_ = 0;
};

}  // namespace engine
