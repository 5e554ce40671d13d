/*
 * Moves an object with its parent's posed SpriteMesh. OnWake stores the local placement at rest;
 * each late update brings the pose up to date and applies the frame of the chosen part to that
 * placement.
 */
#include "engine/graphics/part_attachment.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(PartAttachment, Component);

void PartAttachment::Describe(Schema<PartAttachment>& type) {
    type.Field("part", &PartAttachment::part);
}

void PartAttachment::Validate() const {
    const Ref<SpriteMesh> mesh = Object().Parent() ? Object().Parent()->Find<SpriteMesh>() : nullptr;
    Expect(static_cast<bool>(mesh), "a SpriteMesh on the parent");
    const Drawing* drawing = mesh->sprite.SourceDrawing();
    Expect(!drawing || part.empty() || drawing->FindPart(part) != Drawing::kNoPart, "a part of the parent's drawing");
}

void PartAttachment::OnWake() {
    if (SceneObject* parent = Object().Parent()) mesh_ = parent->Find<SpriteMesh>();
    restPosition_ = Object().LocalPosition();
    restRotation_ = Object().LocalRotation();
}

void PartAttachment::OnLateUpdate() {
    if (!mesh_->sprite) return;
    // The mesh must advance and its pose be solved before FrameAt is asked, or the object would
    // follow an outdated pose.
    mesh_->Advance();
    Pose& pose = mesh_->CurrentPose();
    pose.Solve();
    const int index = mesh_->sprite.SourceDrawing()->FindPart(part);
    const Affine frame = pose.FrameAt(index, restPosition_);
    // Always starts from the rest placement rather than the last result, so nothing accumulates
    // from frame to frame.
    Object().SetLocalPosition(frame.Point(restPosition_));
    Object().SetLocalRotation(restRotation_ + AngleOf(frame.x));
}

}  // namespace kelvarra
