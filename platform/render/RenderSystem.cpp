#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Renderer.h"

namespace engine {

RenderSystem::RenderSystem(World& world)
    : world_(world),
      framebuffer_(world.screen().width, world.screen().height),
      context_(std::make_unique<DrawContext>(framebuffer_)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Run(Phase phase, World&) {
    if (phase == Phase::Render && renderEveryFrame) Render();
}

int RenderSystem::AddOverlayPass(int order, OverlayPass pass) {
    int id = nextOverlayId_++;
    Overlay o{id, order, std::move(pass)};
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int ord, const Overlay& x) { return ord < x.order; });
    overlays_.insert(at, std::move(o));
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void RenderSystem::Invalidate() { previous_.reset(); }

std::vector<FrameArea> RenderSystem::TakeChangedAreas() {
    std::vector<FrameArea> out;
    const pix::Box whole{0, 0, framebuffer_.width(), framebuffer_.height()};
    for (const pix::Box& b : changed_) {
        const pix::Box in = b.Intersect(whole);
        if (!in.empty()) out.push_back({in.x0, in.y0, in.width(), in.height()});
    }
    changed_.clear();
    return out;
}

void RenderSystem::MarkChanged(const FrameArea& area) {
    const pix::Box box{area.x, area.yFromTop, area.x + area.width, area.yFromTop + area.height};
    if (box.empty()) return;
    changed_.push_back(box);
    changed_ = MergeBoxes(std::move(changed_));
    marked_.push_back(box);
}

void RenderSystem::Render() {
    framebuffer_.Resize(world_.screen().width, world_.screen().height);
    context_->screenScaleCopies = screenScaleCopies;
    context_->BeginRecording();
    Color background = RecordWorld(*context_);
    // By id from a snapshot: a pass may add or remove passes.
    std::vector<int> ids;
    for (auto& o : overlays_) ids.push_back(o.id);
    for (int id : ids) {
        auto it = std::find_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; });
        if (it == overlays_.end()) continue;
        OverlayPass pass = it->pass;  // the pass may remove itself
        pass(*context_);
    }
    std::unique_ptr<DisplayList> list = context_->EndRecording();
    list->background = background;

    const pix::Box whole{0, 0, list->width, list->height};
    std::vector<pix::Box> areas = dirtyRegions && previous_ ? list->ChangedSince(*previous_)
                                                            : std::vector<pix::Box>{whole};
    if (!marked_.empty()) {
        for (const pix::Box& m : marked_) areas.push_back(m.Intersect(whole));
        areas = MergeBoxes(std::move(areas));
        marked_.clear();
    }
    lastPixelsRedrawn_ = 0;
    for (const pix::Box& a : areas) {
        framebuffer_.Clear(background, a.x0, a.y0, a.width(), a.height());
        lastPixelsRedrawn_ += int64_t(a.width()) * a.height();
    }
    context_->Replay(*list, areas);
    changed_.insert(changed_.end(), areas.begin(), areas.end());
    changed_ = MergeBoxes(std::move(changed_));
    list->DropImages();
    previous_ = std::move(list);
    ++framesRendered_;
}

Color RenderSystem::RecordWorld(DrawContext& ctx) {
    Camera* camera = Camera::main(world_);
    if (!camera) return Color::black();

    struct Item {
        int order;
        size_t sequence;
        Renderer* renderer;
    };
    std::vector<Item> items;
    world_.ForEachInHierarchyOrder([&](GameObject& o) {
        if (!(camera->cullingMask & (1u << o.layer()))) return;
        for (auto& c : o.components()) {
            auto* r = dynamic_cast<Renderer*>(c.get());
            if (r && r->isActiveAndEnabled()) items.push_back({r->GetSortingOrder(), items.size(), r});
        }
    });
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });

    WorldPass pass(world_, ctx, *camera);
    for (auto& item : items) item.renderer->Render(pass);
    return camera->backgroundColor;
}

}  // namespace engine
