#include "platform/sdk/overlay/SdkOverlays.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/overlay/OverlayPainter.h"
#include "platform/sdk/overlay/SdkOverlay.h"

namespace engine {

SdkOverlays::SdkOverlays(World& world) : world_(world) {
    // Input first, so that in every frame the clicks are sampled before this
    // service hands them out. The render system outlives the pass it holds.
    world.Service<Input>();
    world.Service<Application>();
    world.Service<RenderSystem>().AddOverlayPass(kPassOrder, [this](DrawContext& ctx) { Draw(ctx); });
}

void SdkOverlays::Open(std::shared_ptr<SdkOverlay> overlay) {
    if (!overlay || std::find(open_.begin(), open_.end(), overlay) != open_.end()) return;
    open_.push_back(std::move(overlay));
    UpdateCover();
}

void SdkOverlays::CloseAll() {
    while (!open_.empty()) {
        std::shared_ptr<SdkOverlay> o = open_.back();
        open_.pop_back();
        o->Close();
        o->OnClosed();
    }
    clicks_.clear();
    UpdateCover();
}

void SdkOverlays::Click(Vector2 overlayPoint) { clicks_.push_back(overlayPoint); }

void SdkOverlays::Run(Phase phase, World& world) {
    if (phase != Phase::Input) return;
    std::vector<Vector2> clicks;
    clicks.swap(clicks_);
    for (Vector2 at : clicks) {
        SdkOverlay* o = top();
        if (!o) break;
        if (!o->closeRequested()) o->Click(at);
    }
    // By copy: a tick may open another overlay.
    auto ticking = open_;
    double dt = world.time().unscaledDeltaTime;
    for (auto& o : ticking)
        if (!o->closeRequested()) o->Tick(dt);
    RemoveClosed();
}

void SdkOverlays::RemoveClosed() {
    std::vector<std::shared_ptr<SdkOverlay>> closed;
    for (auto it = open_.begin(); it != open_.end();) {
        if ((*it)->closeRequested()) {
            closed.push_back(*it);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
    // As on a phone: the service reports the close before the game gets its
    // focus back; an OnClosed that opens the next screen keeps it covered.
    for (auto& o : closed) o->OnClosed();
    UpdateCover();
}

void SdkOverlays::UpdateCover() {
    bool want = !open_.empty();
    if (want == covering_) return;
    covering_ = want;
    Input& input = world_.Service<Input>();
    if (want) {
        input.CapturePointer([this](Vector2 screen) {
            clicks_.push_back({screen.x, static_cast<float>(world_.screen().height) - screen.y});
        });
    } else {
        input.ReleasePointer();
    }
    world_.Service<Application>().SetCovered(want);
}

void SdkOverlays::Draw(DrawContext& ctx) {
    if (open_.empty()) return;
    OverlayPainter painter(ctx);
    auto drawing = open_;
    gui_.RunPass(ctx, [&] {
        for (auto& o : drawing) o->Draw(painter);
    });
}

}  // namespace engine
