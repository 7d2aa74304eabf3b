#include "platform/render/GroupPicture.h"

#include <cmath>

#include <pixman.h>

#include "platform/core/Transform.h"
#include "platform/render/Bounds.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

bool Same(const Affine2& p, const Affine2& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

// Within this share of the composed scale the picture is drawn scaled with
// the nearest pixel; beyond it, it is composed again.
constexpr float kScaleSlack = 0.04f;

bool NearScale(const Affine2& m) {
    return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && std::fabs(m.a - 1) <= kScaleSlack &&
           std::fabs(m.d - 1) <= kScaleSlack;
}

// Screen pixels (origin bottom-left) the members may touch, with a pixel of
// filtering fringe on each side.
pix::Box ScreenBounds(const std::vector<Renderer*>& members, const Affine2& worldToScreen) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (Renderer* r : members) {
        const Rect b = r->bounds();
        if (b.width <= 0 || b.height <= 0) continue;
        const Rect s = UnitSquareBoundsOf(worldToScreen * Affine2{b.width, 0, 0, b.height, b.x, b.y});
        if (!any) {
            x0 = s.x, y0 = s.y, x1 = s.x + s.width, y1 = s.y + s.height;
            any = true;
            continue;
        }
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x + s.width), y1 = std::max(y1, s.y + s.height);
    }
    if (!any) return {};
    return {int(std::floor(x0)) - 2, int(std::floor(y0)) - 2, int(std::ceil(x1)) + 2, int(std::ceil(y1)) + 2};
}

// Whether everything the members now cover was inside the picture.
bool Covers(const Affine2& pictureToNow, const pix::Box& picture, const pix::Box& now) {
    const Affine2 back = pictureToNow.Inverse();
    for (Vector2 p : {Vector2{float(now.x0), float(now.y0)}, Vector2{float(now.x1), float(now.y1)},
                      Vector2{float(now.x0), float(now.y1)}, Vector2{float(now.x1), float(now.y0)}}) {
        const Vector2 q = back.Apply(p);
        if (q.x < picture.x0 - 0.5f || q.x > picture.x1 + 0.5f || q.y < picture.y0 - 0.5f || q.y > picture.y1 + 0.5f)
            return false;
    }
    return true;
}

Affine2 Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

}  // namespace

GroupPicture::GroupPicture() : context_(1, 1) {
    // Composed seldom, at a new placement each time: copies would only take memory.
    context_.screenScaleCopies = false;
}
GroupPicture::~GroupPicture() = default;

GroupPicture::Recorded GroupPicture::Record(World& world, const Camera& camera, const std::vector<Renderer*>& members,
                                            const Affine2& worldToScreen, const pix::Box& box) {
    context_.Resize(box.width(), box.height());
    context_.BeginRecording();
    {
        WorldPass pass(world, context_, camera);
        pass.worldToScreen = Translation(-float(box.x0), -float(box.y0)) * worldToScreen;
        for (Renderer* r : members) r->Render(pass);
    }
    Recorded out;
    out.list = context_.EndRecording();
    Hasher h;
    h.Add(box.width()).Add(box.height());
    for (const DrawCommand& c : out.list->commands) h.Add(c.kind).Add(c.hash);
    out.hash = h.value();
    return out;
}

uint64_t GroupPicture::HashAtComposedPlacement(World& world, const Camera& camera, Transform& group,
                                               const std::vector<Renderer*>& members, const Affine2& worldToScreen) {
    const Vector3 position = group.localPosition(), euler = group.localEulerAngles(), scale = group.localScale();
    group.SetLocalPosition(localPosition_);
    group.SetLocalEulerAngles(localEuler_);
    group.SetLocalScale(localScale_);
    const uint64_t hash = Record(world, camera, members, worldToScreen, box_).hash;
    group.SetLocalPosition(position);
    group.SetLocalEulerAngles(euler);
    group.SetLocalScale(scale);
    return hash;
}

void GroupPicture::Compose(Recorded recorded, const pix::Box& box, Transform& group) {
    // A new image each time: a frame still being composed may hold the old one.
    image_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.width(), box.height(), nullptr, 0));
    if (!image_) return;
    context_.ReplayRange(*recorded.list, 0, recorded.list->commands.size(), {{0, 0, box.width(), box.height()}},
                         image_.get());
    box_ = box;
    composedAt_ = group.WorldMatrix();
    localPosition_ = group.localPosition();
    localEuler_ = group.localEulerAngles();
    localScale_ = group.localScale();
    hash_ = recorded.hash;
    version_ = Texture::TakeVersion();
    ++composed;
}

void GroupPicture::ComposeAhead(World& world, const Camera& camera, Transform& group,
                                const std::vector<Renderer*>& members, const Affine2& worldToScreen, int screenWidth,
                                int screenHeight, float scale) {
    const Vector3 size = group.localScale();
    group.SetLocalScale({size.x * scale, size.y * scale, size.z});
    pix::Box box = ScreenBounds(members, worldToScreen);
    // Room for the shake or growth the slack allows before composing again.
    const int mx = int(std::ceil(box.width() * kScaleSlack / 2)), my = int(std::ceil(box.height() * kScaleSlack / 2));
    box = pix::Box{box.x0 - mx, box.y0 - my, box.x1 + mx, box.y1 + my}.Intersect({0, 0, screenWidth, screenHeight});
    if (!box.empty()) Compose(Record(world, camera, members, worldToScreen, box), box, group);
    group.SetLocalScale(size);
}

ImageDraw GroupPicture::Draw(const Affine2& pictureToScreen, bool nearest) const {
    ImageDraw d;
    d.picture = image_.get();
    d.pictureVersion = version_;
    d.transform = pictureToScreen *
                  RectTransformToScreen({float(box_.x0), float(box_.y0), float(box_.width()), float(box_.height())});
    if (nearest) d.filter = FilterMode::Point;
    return d;
}

std::optional<ImageDraw> GroupPicture::Prepare(World& world, const Camera& camera, Transform& group,
                                               const std::vector<Renderer*>& members, const Affine2& worldToScreen,
                                               int screenWidth, int screenHeight) {
    drawnFlat = false;
    const Affine2 placed = group.WorldMatrix();
    const bool stopped = last_ && Same(*last_, placed);
    const Affine2 prior = last_ ? *last_ : placed;
    last_ = placed;
    const pix::Box now = ScreenBounds(members, worldToScreen).Intersect({0, 0, screenWidth, screenHeight});
    if (now.empty()) return std::nullopt;

    if (image_ && HashAtComposedPlacement(world, camera, group, members, worldToScreen) != hash_) image_.reset();
    if (!image_) {
        // Composed only once the members drew the same two frames running, so
        // a member that changes every frame costs no picture per frame.
        Recorded r = Record(world, camera, members, worldToScreen, now);
        if (r.hash != pending_) {
            pending_ = r.hash;
            return std::nullopt;
        }
        Compose(std::move(r), now, group);
        if (!image_) return std::nullopt;
    } else if (!Same(placed, composedAt_)) {
        const Affine2 moved = (worldToScreen * placed) * (worldToScreen * composedAt_).Inverse();
        if (!stopped && NearScale(moved) && Covers(moved, box_, now)) {
            drawnFlat = true;
            return Draw(moved, true);
        }
        if (stopped) {
            // Come to rest: composed where it is, so a group at rest shows
            // exactly what it draws.
            Compose(Record(world, camera, members, worldToScreen, now), now, group);
            if (!image_) return std::nullopt;
        } else {
            // Still scaling: composed ahead of the motion, so that the
            // picture serves the whole of the slack on the way there.
            const float growth = std::sqrt(std::fabs(placed.Determinant()) /
                                           std::max(1e-12f, std::fabs(prior.Determinant())));
            const float ahead = growth > 1.0001f ? 1 + kScaleSlack / 2 : growth < 0.9999f ? 1 - kScaleSlack / 2 : 1;
            ComposeAhead(world, camera, group, members, worldToScreen, screenWidth, screenHeight, ahead);
            if (!image_) return std::nullopt;
            const Affine2 now2 = (worldToScreen * placed) * (worldToScreen * composedAt_).Inverse();
            drawnFlat = true;
            return Draw(now2, !Same(placed, composedAt_));
        }
    }
    drawnFlat = true;
    return Draw({}, false);
}

}  // namespace engine
