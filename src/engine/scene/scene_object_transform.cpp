/*
 * Converts between local and world poses. Setters write local values and `PoseChanged` marks the
 * subtree stale; `Place` recomputes a placement from the parent's when it is next read. A glide
 * writes the new pose at once and remembers the way back to the old one, which `DrawnMatrix`
 * shrinks to nothing as the next physics step approaches.
 */
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace kelvarra {
namespace {

/// Under a mirrored parent, a child's turns run the other way.
float Handedness(Vec2 scale) {
    // Mirroring on both axes amounts to a half turn, so (-1, -1) gives 1.
    return scale.x * scale.y < 0 ? -1 : 1;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec2 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    glide_.offset = Vec2(0);
    PoseChanged(PoseChange::Written);
}

void SceneObject::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    glide_.turn = 0;
    PoseChanged(PoseChange::Written);
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) != scale) PoseChanged(PoseChange::Written);
}

void SceneObject::SetLocalDepth(float depth) {
    if (std::exchange(localDepth_, depth) != depth) PoseChanged(PoseChange::Written);
}

void SceneObject::SetLayoutOrigin(Vec2 origin) {
    if (std::exchange(layoutOrigin_, origin) != origin) PoseChanged(PoseChange::Written);
}

void SceneObject::SetPosition(Vec2 position) {
    StorePosition(position);
    glide_.offset = Vec2(0);
    PoseChanged(PoseChange::Written);
}

void SceneObject::SetRotation(float degrees) {
    StoreRotation(degrees);
    glide_.turn = 0;
    PoseChanged(PoseChange::Written);
}

void SceneObject::GlideTo(Vec2 position, float rotation, PoseChange cause) {
    // A glide left from an earlier step must not add to this one; outside a step the move is a
    // teleport.
    if (glide_.step != Time::StepCount() || !Time::IsInFixedStep()) glide_ = {};
    if (Time::IsInFixedStep()) {
        // Moves within one step add up, always leading back to the start: going from 0 to 1 and
        // then to 3 stores -1, then -3. The current pose has to be read before the new one is
        // stored.
        glide_ = {glide_.offset + Position() - position, WrapAngle(glide_.turn + Rotation() - rotation),
                  Time::StepCount()};
    }
    StorePosition(position);
    StoreRotation(rotation);
    PoseChanged(cause);
}

Affine SceneObject::DrawnMatrix() const {
    // The nearest object that glided in the current step, this one or an ancestor, carries what
    // hangs below it.
    const SceneObject* glider = this;
    while (glider && glider->glide_.step != Time::StepCount()) glider = glider->parent_;
    if (!glider) return Placed().nudgedMatrix;

    // With an offset of -4 and a quarter of the step gone, the object is drawn 3 behind.
    const float remaining = 1 - Time::StepFraction();
    const Vec2 pivot = glider->Position();
    Affine back = Affine::From(pivot + glider->glide_.offset * remaining, glider->glide_.turn * remaining);
    // Makes the turn go around the glider's position instead of the world's origin.
    back.origin -= back.Vector(pivot);
    return back * Placed().nudgedMatrix;
}

void SceneObject::SetNudge(const Nudge& nudge) {
    if (std::exchange(nudge_, nudge) == nudge) return;
    // Watchers are not told, since a nudge leaves `matrix` as it is.
    ForEachInTree([](SceneObject& object) { object.placementStale_ = true; });
}

void SceneObject::Place() const {
    const Placement outer = parent_ ? parent_->Placed() : Placement();
    // Rotation and scale are carried along beside the matrix. Under a parent turned by 30 and
    // mirrored on one axis, a local turn of 10 gives 20.
    placement_ = {.matrix = outer.matrix * Affine::From(layoutOrigin_ + localPosition_, localRotation_, localScale_),
                  .scale = outer.scale * localScale_,
                  .rotation = outer.rotation + Handedness(outer.scale) * localRotation_,
                  .depth = outer.depth + localDepth_,
                  .isNudged = outer.isNudged || nudge_ != Nudge()};
    placement_.nudgedMatrix = placement_.matrix;
    if (placement_.isNudged) {
        // Gives the nudge the sign of the scale: -2 nudged by 0.5 becomes -2.5.
        const Vec2 outwards(std::copysign(1.f, localScale_.x), std::copysign(1.f, localScale_.y));
        placement_.nudgedMatrix =
            outer.nudgedMatrix * Affine::From(layoutOrigin_ + localPosition_ + nudge_.position,
                                              localRotation_ + nudge_.rotation, localScale_ + nudge_.scale * outwards);
    }
    placementStale_ = false;
}

void SceneObject::StorePosition(Vec2 position) {
    localPosition_ = parent_->Matrix().Inverse().Point(position) - layoutOrigin_;
}

void SceneObject::StoreRotation(float degrees) {
    // Undoes the sum in `Place`: a world rotation of 20 under that mirrored parent at 30 gives (20
    // - 30) * -1 = 10.
    localRotation_ = (degrees - parent_->Rotation()) * Handedness(parent_->Scale());
}

void SceneObject::PoseChanged(PoseChange cause) {
    // Marked before going down, because a child's watcher that asks for its pose reads this
    // placement too.
    placementStale_ = true;
    for (const auto& child : children_) child->PoseChanged(cause);
    for (Component* watcher : poseWatchers_) watcher->OnPoseChanged(cause);
}

}  // namespace kelvarra
