#include "platform/render/RenderSystem.h"

#include <algorithm>

#include <pixman.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DisplayList.h"
#include "platform/render/GroupPicture.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/RenderGroup.h"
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

void RenderSystem::Invalidate() {
    previous_.reset();
    base_.reset();
    baseHashes_.clear();
}

// The frame's first drawing commands are often the same for many frames (the
// room, the board, a finished layer) while something above them changes.
// They are drawn once into a picture of the whole frame, and the areas that
// change start from that picture instead of the background. The base covers
// only drawing commands that come before any mask building, and is made from
// commands that were unchanged since the previous frame; it grows once more
// of them have stayed unchanged for a few frames, by drawing them over it.
size_t RenderSystem::PrepareBase(const DisplayList& list) {
    if (!keepStillBase || !previous_) return 0;
    // Unchanged since the previous frame, from the first command on. A
    // render group's picture drawn where it was composed counts as still
    // from its first frame: it stays until the group moves or changes.
    size_t still = 0;
    while (still < list.commands.size() && still < previous_->commands.size() &&
           list.commands[still].kind == DrawCommand::Kind::Draw &&
           (list.commands[still].hash == previous_->commands[still].hash || list.commands[still].parts))
        ++still;
    const bool sameFrame = base_ && baseWidth_ == list.width && baseHeight_ == list.height &&
                           baseBackground_ == list.background && baseHashes_.size() <= list.commands.size();
    bool valid = sameFrame;
    size_t kept = 0;
    for (size_t i = 0; valid && i < baseHashes_.size(); ++i)
        valid = list.commands[i].kind == DrawCommand::Kind::Draw && list.commands[i].hash == baseHashes_[i];
    if (valid && !baseHashes_.empty()) {
        // More has stayed still than the base holds: take it in after a few
        // frames when there are a few more draws, at once when one is a
        // render group's picture come to rest (composed only once its
        // renderers held still; drawing it where it is translucent costs
        // the draws it stands for).
        bool group = false;
        for (size_t i = baseHashes_.size(); i < still; ++i) group |= bool(list.commands[i].parts);
        baseGrowFrames_ = group || still > baseHashes_.size() + 2 ? baseGrowFrames_ + 1 : 0;
        if (baseGrowFrames_ < (group ? 1 : 4)) return baseHashes_.size();
        kept = baseHashes_.size();  // grown: what it holds stays, the rest is drawn over it
    }
    baseGrowFrames_ = 0;
    if (still < 1) {
        base_.reset();
        baseHashes_.clear();
        return 0;
    }
    if (!base_ || baseWidth_ != list.width || baseHeight_ != list.height) {
        base_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, list.width, list.height, nullptr, 0));
        kept = 0;
    }
    if (!base_) return 0;
    baseWidth_ = list.width;
    baseHeight_ = list.height;
    baseBackground_ = list.background;
    if (kept == 0) {
        // The background word exactly as the frame is cleared to it.
        const Color c = pixel::Clamped(list.background);
        const uint32_t word = pixel::Premultiply(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        auto* bits = pixman_image_get_data(base_.get());
        std::fill(bits, bits + size_t(pixman_image_get_stride(base_.get()) / 4) * list.height, word);
    }
    context_->ReplayRange(list, kept, still, {{0, 0, list.width, list.height}}, base_.get());
    baseHashes_.resize(kept);
    for (size_t i = kept; i < still; ++i) baseHashes_.push_back(list.commands[i].hash);
    return still;
}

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
    if (const SceneInfo& scene = world_.activeScene();
        scene.name != scene_.name || scene.buildIndex != scene_.buildIndex) {
        // A new scene draws other pictures: the copies made for the last one go.
        context_->DropCopies();
        scene_ = scene;
    }
    context_->screenScaleCopies = screenScaleCopies;
    context_->turnedCopies = turnedCopies;
    context_->ownTurnedDraws = ownTurnedDraws;
    Camera* camera = Camera::main(world_);
    std::vector<WorldItem> items;
    std::vector<ImageDraw> standIns;
    if (camera) {
        items = CollectWorld(*camera);
        standIns = PrepareGroups(items, *camera);  // before recording: groups compose with their own context
    }
    context_->BeginRecording();
    Color background = Color::black();
    if (camera) {
        RecordWorld(*context_, *camera, items, standIns);
        background = camera->backgroundColor;
    }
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
    for (const pix::Box& a : areas) lastPixelsRedrawn_ += int64_t(a.width()) * a.height();
    const size_t fromBase = areas.empty() ? 0 : PrepareBase(*list);
    lastBaseDraws_ = fromBase;
    for (const pix::Box& a : areas) {
        if (fromBase == 0) {
            framebuffer_.Clear(background, a.x0, a.y0, a.width(), a.height());
            continue;
        }
        pixman_image_composite32(PIXMAN_OP_SRC, base_.get(), nullptr, framebuffer_.image(), a.x0, a.y0, 0, 0, a.x0,
                                 a.y0, a.width(), a.height());
    }
    context_->ReplayRange(*list, fromBase, list->commands.size(), areas);
    changed_.insert(changed_.end(), areas.begin(), areas.end());
    changed_ = MergeBoxes(std::move(changed_));
    list->DropImages();
    previous_ = std::move(list);
    ++framesRendered_;
}

std::vector<RenderSystem::WorldItem> RenderSystem::CollectWorld(const Camera& camera) {
    std::vector<WorldItem> items;
    world_.ForEachInHierarchyOrder([&](GameObject& o) {
        if (!(camera.cullingMask & (1u << o.layer()))) return;
        RenderGroup* group = nullptr;
        bool looked = false;
        for (auto& c : o.components()) {
            auto* r = dynamic_cast<Renderer*>(c.get());
            if (!r || !r->isActiveAndEnabled()) continue;
            if (!looked) {
                group = o.GetComponentInParent<RenderGroup>();
                looked = true;
            }
            const int order = r->GetSortingOrder();
            RenderGroup* in = renderGroups && group && group->flatten && group->isActiveAndEnabled() &&
                                      order >= group->fromOrder && order <= group->toOrder
                                  ? group
                                  : nullptr;
            items.push_back({order, items.size(), r, in, false, -1});
        }
    });
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    return items;
}

std::vector<ImageDraw> RenderSystem::PrepareGroups(std::vector<WorldItem>& items, const Camera& camera) {
    std::vector<ImageDraw> standIns;
    world_.ForEach<RenderGroup>([this](RenderGroup& g) {
        if (!g.flatten || !renderGroups) g.Release();
        else if (g.picture_)
            g.picture_->drawnFlat = false;
    });
    for (size_t first = 0; first < items.size(); ++first) {
        RenderGroup* group = items[first].group;
        if (!group || items[first].skip || items[first].standIn >= 0) continue;
        // Flat only when nothing else lies between its members in drawing order.
        size_t last = first, count = 0;
        for (size_t i = first; i < items.size(); ++i)
            if (items[i].group == group) last = i, ++count;
        if (count != last - first + 1) {
            for (size_t i = first; i <= last; ++i)
                if (items[i].group == group) items[i].group = nullptr;
            continue;
        }
        std::vector<Renderer*> members;
        for (size_t i = first; i <= last; ++i) members.push_back(items[i].renderer);
        if (!group->picture_) group->picture_ = std::make_unique<GroupPicture>();
        std::optional<ImageDraw> draw = group->picture_->Prepare(world_, camera, group->transform(), members,
                                                                 camera.WorldToScreenMatrix(), framebuffer_.width(),
                                                                 framebuffer_.height());
        if (!draw) {
            first = last;
            continue;
        }
        for (size_t i = first; i <= last; ++i) items[i].skip = true;
        items[first].skip = false;
        items[first].standIn = int(standIns.size());
        standIns.push_back(std::move(*draw));
        first = last;
    }
    return standIns;
}

void RenderSystem::RecordWorld(DrawContext& ctx, const Camera& camera, const std::vector<WorldItem>& items,
                               const std::vector<ImageDraw>& standIns) {
    WorldPass pass(world_, ctx, camera);
    for (const auto& item : items) {
        if (item.skip) continue;
        if (item.standIn >= 0) ctx.DrawImage(standIns[size_t(item.standIn)]);
        else
            item.renderer->Render(pass);
    }
}

}  // namespace engine
