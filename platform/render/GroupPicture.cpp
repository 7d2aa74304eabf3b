#include "platform/render/GroupPicture.h"

#include <algorithm>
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


// Splits a premultiplied picture into the parts where it is translucent
// (bands of rows, each cut to the runs of such pixels in it, runs closer than
// a few pixels joined) and the rest. Boxes of equal width in successive
// bands are one box, so a straight edge is one tall strip.
void SplitByAlpha(pixman_image_t* image, int atX, int atY, PictureParts& parts) {
    constexpr int kBand = 16, kJoin = 24;
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    const uint32_t* bits = pixman_image_get_data(image);
    const size_t words = size_t(pixman_image_get_stride(image) / 4);
    // Extends a box of the band above with the same columns, or starts one.
    auto add = [](std::vector<pix::Box>& boxes, size_t above, int x0, int x1, int y0, int y1) {
        for (size_t i = above; i < boxes.size(); ++i)
            if (boxes[i].x0 == x0 && boxes[i].x1 == x1 && boxes[i].y1 == y0) {
                boxes[i].y1 = y1;
                return;
            }
        boxes.push_back({x0, y0, x1, y1});
    };
    std::vector<uint8_t> translucent(static_cast<size_t>(w));
    size_t replayedAbove = 0, picturedAbove = 0;
    for (int y0 = 0; y0 < h; y0 += kBand) {
        const int y1 = std::min(h, y0 + kBand);
        std::fill(translucent.begin(), translucent.end(), uint8_t(0));
        for (int y = y0; y < y1; ++y) {
            const uint32_t* row = bits + size_t(y) * words;
            for (int x = 0; x < w; ++x) translucent[size_t(x)] |= uint8_t((row[x] >> 24) - 1u < 254u);
        }
        const size_t replayedStart = parts.replayed.size(), picturedStart = parts.pictured.size();
        int pictureFrom = 0;
        for (int x = 0; x < w;) {
            if (!translucent[size_t(x)]) {
                ++x;
                continue;
            }
            int end = x + 1, gap = 0;
            for (int i = end; i < w && gap < kJoin; ++i) {
                if (translucent[size_t(i)]) end = i + 1, gap = 0;
                else
                    ++gap;
            }
            if (x > pictureFrom) add(parts.pictured, picturedAbove, pictureFrom, x, y0, y1);
            add(parts.replayed, replayedAbove, x, end, y0, y1);
            pictureFrom = x = end;
        }
        if (w > pictureFrom) add(parts.pictured, picturedAbove, pictureFrom, w, y0, y1);
        // Only the boxes that reach this band can grow into the next.
        replayedAbove = replayedStart;
        picturedAbove = picturedStart;
    }
    for (auto* boxes : {&parts.replayed, &parts.pictured})
        for (pix::Box& b : *boxes) b = {b.x0 + atX, b.y0 + atY, b.x1 + atX, b.y1 + atY};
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
    const uint64_t hash = Record(world, camera, members, box_).hash;
    group.SetLocalPosition(position);
    group.SetLocalEulerAngles(euler);
    group.SetLocalScale(scale);
    return hash;
}

void GroupPicture::Compose(Recorded recorded, const pix::Box& box, Transform& group) {
    // A new image each time: a frame still being composed may hold the old one.
    image_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, box.width(), box.height(), nullptr, 0));
    if (!image_) return;
    const pix::Box frame = FrameBox(box);
    context_.ReplayRange(*recorded.list, 0, recorded.list->commands.size(), {frame}, image_.get(), frame.x0,
                         frame.y0);
    members_ = std::move(recorded.list);
    parts_.reset();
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
    if (!box.empty()) Compose(Record(world, camera, members, box), box, group);
    group.SetLocalScale(size);
}

ImageDraw GroupPicture::Draw(const Affine2& pictureToScreen, bool nearest) {
    ImageDraw d;
    d.picture = image_.get();
    if (Same(pictureToScreen, {}) && members_) {
        // Where it was composed: exact, its translucent parts drawn by its members.
        if (!parts_) {
            auto parts = std::make_shared<PictureParts>();
            parts->members = members_;
            parts->picture = FrameBox(box_);
            SplitByAlpha(image_.get(), parts->picture.x0, parts->picture.y0, *parts);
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
    if (screenWidth != screenWidth_ || screenHeight != screenHeight_) image_.reset();
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    const Affine2 placed = group.WorldMatrix();
    const bool stopped = last_ && Same(*last_, placed);
    const Affine2 prior = last_ ? *last_ : placed;
    last_ = placed;
    const pix::Box now = ScreenBounds(members, worldToScreen).Intersect({0, 0, screenWidth, screenHeight});
    if (now.empty()) return std::nullopt;

    if (image_ && HashAtComposedPlacement(world, camera, group, members) != hash_) image_.reset();
    if (!image_) {
        // Composed only once the members drew the same two frames running, so
        // a member that changes every frame costs no picture per frame.
        Recorded r = Record(world, camera, members, now);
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
            Compose(Record(world, camera, members, now), now, group);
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
