/*
 * Shows a render group's settings to a FieldVisitor and answers questions about its picture, with
 * false or 0 while there is none.
 */
#include "platform/render/RenderGroup.h"

#include "platform/render/GroupPicture.h"

namespace engine {

// Defined here, where GroupPicture is a complete type, because destroying the unique_ptr needs it.
RenderGroup::RenderGroup() = default;
RenderGroup::RenderGroup(const RenderGroup& o) : Component(o), RenderGroupProps(o) {}
RenderGroup::~RenderGroup() = default;

void RenderGroup::Reflect(FieldVisitor& v) {
    v.Field("flatten", flatten);
    v.Field("fromOrder", fromOrder);
    v.Field("toOrder", toOrder);
}

void RenderGroup::OnDisable() { Release(); }

bool RenderGroup::drawnFlat() const { return picture_ && picture_->drawnFlat; }
int RenderGroup::picturesComposed() const { return picture_ ? picture_->composed : 0; }
int RenderGroup::picturesResampled() const { return picture_ ? picture_->resampled : 0; }
// The counts live in the picture, so they restart from 0.
void RenderGroup::Release() { picture_.reset(); }

}  // namespace engine
