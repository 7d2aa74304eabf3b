// The picture a RenderGroup is drawn from: its members composed once at the
// placement the group had then, and how that placement relates to the
// group's current one. Internal to the compositor.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawContext.h"
#include "platform/render/PixmanImage.h"

namespace engine {

class Camera;
class DisplayList;
class Renderer;
class Transform;
class World;
struct PictureParts;

class GroupPicture {
public:
    GroupPicture();
    ~GroupPicture();

    // The draw that stands for `members` (in drawing order) this frame, or
    // nothing when they are to be drawn as they are. `worldToScreen` and the
    // screen size are the frame's.
    std::optional<ImageDraw> Prepare(World& world, const Camera& camera, Transform& group,
                                     const std::vector<Renderer*>& members, const Affine2& worldToScreen,
                                     int screenWidth, int screenHeight);

    bool drawnFlat = false;
    int composed = 0;   // from the members
    int resampled = 0;  // from the picture composed from them

private:
    struct Recorded {
        std::unique_ptr<DisplayList> list;
        uint64_t hash = 0;
    };
    // The members recorded for the frame (the box only sizes the picture).
    Recorded Record(World& world, const Camera& camera, const std::vector<Renderer*>& members, const pix::Box& box);
    // The members as they draw with the group put back where it was composed.
    uint64_t HashAtComposedPlacement(World& world, const Camera& camera, Transform& group,
                                     const std::vector<Renderer*>& members);
    void Compose(Recorded recorded, const pix::Box& box, Transform& group);
    // Composes with the group's scale multiplied by `scale` for the while,
    // with room around for the slack.
    void ComposeAhead(World& world, const Camera& camera, Transform& group, const std::vector<Renderer*>& members,
                      const Affine2& worldToScreen, float scale);
    // The picture for the group placed at `placed`, resampled from source_.
    void Resample(const Affine2& worldToScreen, const Affine2& placed, const pix::Box& box);
    ImageDraw Draw(const Affine2& pictureToScreen, bool nearest);
    // Screen pixels (origin bottom-left) as frame pixels (rows from the top).
    pix::Box FrameBox(const pix::Box& screen) const;

    DrawContext context_;
    // The picture drawn: the one composed from the members, or one
    // resampled from that while the group moves.
    pix::Image image_;
    uint64_t version_ = 0;
    pix::Box box_;  // screen pixels (origin bottom-left) the picture covers as composed
    Affine2 composedAt_;
    // The picture composed from the members, and where.
    pix::Image source_;
    uint64_t sourceVersion_ = 0;
    pix::Box sourceBox_;
    Affine2 sourceAt_;
    std::shared_ptr<const DisplayList> members_;  // what source_ was composed from
    std::shared_ptr<const PictureParts> parts_;   // made when first drawn where composed
    Vector3 localPosition_, localEuler_, localScale_;
    uint64_t hash_ = 0;
    uint64_t pending_ = 0;  // what the members drew last frame while there was no picture
    std::optional<Affine2> last_;
    int screenWidth_ = 1, screenHeight_ = 1;
};

}  // namespace engine
