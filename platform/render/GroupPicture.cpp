#include "platform/render/GroupPicture.h"

#include <algorithm>
#include <cmath>

#include <pixman.h>

#include "platform/core/Transform.h"
#include "platform/render/Bounds.h"
#include "platform/render/DisplayList.h"
#include "platform/render/PictureSplit.h"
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

// The box with room around it for the shake or growth the slack allows
// before composing again.
pix::Box WithRoom(const pix::Box& box, int screenWidth, int screenHeight) {
    const int mx = int(std::ceil(box.width() * kScaleSlack / 2)), my = int(std::ceil(box.height() * kScaleSlack / 2));
    return pix::Box{box.x0 - mx, box.y0 - my, box.x1 + mx, box.y1 + my}.Intersect({0, 0, screenWidth, screenHeight});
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

}  // namespace

GroupPicture::GroupPicture() : context_(1, 1) {
    // Composed seldom, at a new placement each time: copies would only take memory.
    context_.screenScaleCopies = false;
}
GroupPicture::~GroupPicture() = default;

pix::Box GroupPicture::FrameBox(const pix::Box& screen) const {
    return {screen.x0, screenHeight_ - screen.y1, screen.x1, screenHeight_ - screen.y0};
}

GroupPicture::Recorded GroupPicture::Record(World& world, const Camera& camera, const std::vector<Renderer*>& members,
                                            const pix::Box& box) {
    // Recorded for the whole frame as the frame itself would record them, so
    // that the picture and the draws it stands for sample the same points.
    context_.Resize(screenWidth_, screenHeight_);
    context_.BeginRecording();
    {
        WorldPass pass(world, context_, camera);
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
                                               const std::vector<Renderer*>& members) {
    const Vector3 position = group.localPosition(), euler = group.localEulerAngles(), scale = group.localScale();
    group.SetLocalPosition(localPosition_);
    group.SetLocalEulerAngles(localEuler_);
    group.SetLocalScale(localScale_);
    const uint64_t hash = Record(world, camera, members, sourceBox_).hash;
    group.SetLocalPosition(position);
    group.SetLocalEulerAngles(euler);
    group.SetLocalScale(scale);
    return hash;
}

void GroupPicture::Compose(Recorded recorded, const pix::Box& box, Transform& group) {
    // A new image each time: a frame still being composed may hold the old one.
    image_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.width(), box.height(), nullptr, 0));
    source_.reset();
    if (!image_) return;
    const pix::Box frame = FrameBox(box);
    context_.ReplayRange(*recorded.list, 0, recorded.list->commands.size(), {frame}, image_.get(), frame.x0,
                         frame.y0);
    source_.reset(pixman_image_ref(image_.get()));
    members_ = std::move(recorded.list);
    parts_.reset();
    box_ = sourceBox_ = box;
    composedAt_ = sourceAt_ = group.WorldMatrix();
    localPosition_ = group.localPosition();
    localEuler_ = group.localEulerAngles();
    localScale_ = group.localScale();
    hash_ = recorded.hash;
    version_ = sourceVersion_ = Texture::TakeVersion();
    ++composed;
}

void GroupPicture::ComposeAhead(World& world, const Camera& camera, Transform& group,
                                const std::vector<Renderer*>& members, const Affine2& worldToScreen, float scale) {
    const Vector3 size = group.localScale();
    group.SetLocalScale({size.x * scale, size.y * scale, size.z});
    const pix::Box box = WithRoom(ScreenBounds(members, worldToScreen), screenWidth_, screenHeight_);
    // While it moves, resampled from the picture composed from the members
    // (one pass over the picture instead of every member's); that one was
    // whole unless it touched the screen's edge.
    const bool sourceWhole = source_ && sourceBox_.x0 > 0 && sourceBox_.y0 > 0 && sourceBox_.x1 < screenWidth_ &&
                             sourceBox_.y1 < screenHeight_;
    if (!box.empty() && sourceWhole) Resample(worldToScreen, group.WorldMatrix(), box);
    else if (!box.empty())
        Compose(Record(world, camera, members, box), box, group);
    group.SetLocalScale(size);
}

void GroupPicture::Resample(const Affine2& worldToScreen, const Affine2& placed, const pix::Box& box) {
    pix::Image out(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.width(), box.height(), nullptr, 0));
    // Its own header on the source's pixels: frames set transforms on the source.
    pix::Image from(pixman_image_create_bits(PIXMAN_a8r8g8b8, sourceBox_.width(), sourceBox_.height(),
                                             pixman_image_get_data(source_.get()),
                                             pixman_image_get_stride(source_.get())));
    if (!out || !from) return;
    // Source pixels (rows from the top) to screen pixels, moved as the group
    // moved since, to the new picture's pixels.
    const Affine2 screenFromSource{1, 0, 0, -1, float(sourceBox_.x0), float(sourceBox_.y1)};
    const Affine2 moved = (worldToScreen * placed) * (worldToScreen * sourceAt_).Inverse();
    const Affine2 pictureFromScreen{1, 0, 0, -1, -float(box.x0), float(box.y1)};
    if (!pix::SetSourceToDest(from.get(), pictureFromScreen * moved * screenFromSource)) return;
    pix::SetSampling(from.get(), FilterMode::Bilinear, PIXMAN_REPEAT_NONE);
    pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, out.get(), 0, 0, 0, 0, 0, 0, box.width(),
                             box.height());
    image_ = std::move(out);
    box_ = box;
    composedAt_ = placed;
    version_ = Texture::TakeVersion();
    ++resampled;
}

ImageDraw GroupPicture::Draw(const Affine2& pictureToScreen, bool nearest) {
    ImageDraw d;
    d.picture = image_.get();
    if (Same(pictureToScreen, {}) && members_ && image_.get() == source_.get()) {
        // Where it was composed: exact, its translucent parts drawn by its members.
        if (!parts_) {
            auto parts = std::make_shared<PictureParts>();
            parts->members = members_;
            parts->picture = FrameBox(box_);
            std::vector<pix::Box> drawn;
            for (const DrawCommand& c : members_->commands)
                if (c.kind == DrawCommand::Kind::Draw) drawn.push_back(c.bounds);
            SplitPicture(image_.get(), parts->picture.x0, parts->picture.y0, drawn, parts->replayed, parts->pictured);
            parts_ = std::move(parts);
        }
        d.pictureParts = parts_;
    }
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
    if (screenWidth != screenWidth_ || screenHeight != screenHeight_) image_.reset(), source_.reset();
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    const Affine2 placed = group.WorldMatrix();
    const bool stopped = last_ && Same(*last_, placed);
    const Affine2 prior = last_ ? *last_ : placed;
    last_ = placed;
    const pix::Box now = ScreenBounds(members, worldToScreen).Intersect({0, 0, screenWidth, screenHeight});
    if (now.empty()) return std::nullopt;

    if (image_ && HashAtComposedPlacement(world, camera, group, members) != hash_) image_.reset(), source_.reset();
    if (!image_) {
        // Composed only once the members drew the same two frames running, so
        // a member that changes every frame costs no picture per frame.
        const pix::Box box = WithRoom(now, screenWidth, screenHeight);
        Recorded r = Record(world, camera, members, box);
        if (r.hash != pending_) {
            pending_ = r.hash;
            return std::nullopt;
        }
        Compose(std::move(r), box, group);
        if (!image_) return std::nullopt;
    } else if (!Same(placed, composedAt_) && source_ && Same(placed, sourceAt_)) {
        // Back where the members were composed (a shake's end): that picture again.
        image_.reset(pixman_image_ref(source_.get()));
        box_ = sourceBox_;
        composedAt_ = sourceAt_;
        version_ = sourceVersion_;
    } else if (!Same(placed, composedAt_)) {
        const Affine2 moved = (worldToScreen * placed) * (worldToScreen * composedAt_).Inverse();
        if (!stopped && NearScale(moved) && Covers(moved, box_, now)) {
            drawnFlat = true;
            return Draw(moved, true);
        }
        if (stopped) {
            // Come to rest: composed where it is, so a group at rest shows
            // exactly what it draws (with room for a shake about here).
            const pix::Box box = WithRoom(now, screenWidth, screenHeight);
            Compose(Record(world, camera, members, box), box, group);
            if (!image_) return std::nullopt;
        } else {
            // Still scaling: composed ahead of the motion, so that the
            // picture serves the whole of the slack on the way there.
            const float growth = std::sqrt(std::fabs(placed.Determinant()) /
                                           std::max(1e-12f, std::fabs(prior.Determinant())));
            const float ahead = growth > 1.0001f ? 1 + kScaleSlack / 2 : growth < 0.9999f ? 1 - kScaleSlack / 2 : 1;
            ComposeAhead(world, camera, group, members, worldToScreen, ahead);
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
