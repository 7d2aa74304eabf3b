// A group of renderers drawn as one picture. While `flatten` is on, the
// renderers on this object and its descendants whose sorting orders lie in
// [fromOrder, toOrder] are composed once into a picture at the scale they are
// shown, and the compositor draws that picture in their place for as long as
// what they draw stays the same relative to the group. A finished case with
// its layers and stickers costs one draw instead of ten, and its sprite mask
// is no longer rebuilt every frame.
//
// While the group itself moves or scales, the picture is drawn moved (and,
// within a few per cent of the scale it was composed at, scaled with the
// nearest pixel); further off a picture at the new scale is resampled from
// the one composed from the renderers, and once the group stops it is
// composed from them at the final placement, so a group at rest shows
// exactly what its renderers draw (where the picture is translucent, the
// renderers' own draws stand in for it). A member that changes turns the
// picture off until it has stayed the same for a frame. The group is drawn
// flat only where no other renderer's order falls between its members'.
//
//   caseParent.Add<engine::RenderGroup>({.fromOrder = -5, .toOrder = 80});
//   group.flatten = true;  // once the decoration is fixed
#pragma once
#include <climits>
#include <memory>

#include "platform/core/Component.h"

namespace engine {

class GroupPicture;

struct RenderGroupProps {
    bool flatten = false;
    int fromOrder = INT_MIN;
    int toOrder = INT_MAX;
};

class RenderGroup : public Component, public RenderGroupProps {
public:
    using Props = RenderGroupProps;
    RenderGroup();
    RenderGroup(const RenderGroup& other);  // the copy composes its own picture
    ~RenderGroup() override;

    void Reflect(FieldVisitor& v) override;
    void OnDisable() override;

    // Whether the last frame drew the group from its picture, and how often
    // the picture was composed from its renderers so far.
    bool drawnFlat() const;
    int picturesComposed() const;
    // Pictures resampled from the composed one while the group moved.
    int picturesResampled() const;
    // Lets go of the picture (it is composed again when next needed).
    void Release();

private:
    friend class RenderSystem;
    std::unique_ptr<GroupPicture> picture_;
};

}  // namespace engine
