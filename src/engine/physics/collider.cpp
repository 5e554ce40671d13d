/*
 * Ties a collider to `PhysicsWorld`, which it joins when enabled and leaves when disabled. Changes
 * of shape or pose in between only put it in that world's queue, and a `serial_` of 0 keeps it
 * out.
 */
#include "engine/physics/collider.h"

#include "engine/data/schema.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {

KV_REGISTER(Collider, Component);

void Collider::Describe(Schema<Collider>& type) {
    type.Field("trigger", &Collider::trigger_);
    type.Field("friction", &Collider::friction).AtLeast(0);
    type.Field("bounciness", &Collider::bounciness).Between(0, 1);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Reshape();
}

Ref<RigidBody> Collider::Body() const {
    return Object().FindInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    const Affine& matrix = Object().Matrix();
    const Shapes shapes = Geometry();
    const float stretch = std::max(glm::length(matrix.x), glm::length(matrix.y));
    Bounds bounds;
    for (const auto& [center, radius] : shapes.circles) {
        // The longer axis stretches the whole circle: at scale (2, 1), radius 3 gives a box of 12
        // by 12.
        bounds.Include(Bounds::Around(matrix.Point(center), Vec2(2 * radius * stretch)));
    }
    for (const auto* lines : {&shapes.convexPolygons, &shapes.outlines}) {
        for (const std::vector<Vec2>& line : *lines) {
            for (const Vec2 point : line) bounds.Include(matrix.Point(point));
        }
    }
    return bounds;
}

void Collider::Reshape() {
    // Noted even while the collider is disabled and cannot be queued.
    reshaped_ = true;
    if (serial_ != 0) Engine::Get<PhysicsWorld>().Queue(*this);
}

void Collider::Validate() const {
    const Vec2 scale = Object().Scale();
    // Negative scale passes, as it only mirrors; zero would flatten the shape.
    Expect(scale.x != 0 && scale.y != 0, "a scale other than zero on and above a collider");
}

void Collider::OnEnable() {
    Engine::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Engine::Get<PhysicsWorld>().Remove(*this);
}

void Collider::OnPoseChanged(PoseChange cause) {
    // A simulated body takes its colliders along, so their place on it is unchanged. A collider
    // that owns its body is queued even then.
    const bool carriedByItsBody = cause == PoseChange::Simulated && !ownsBody_;
    if (serial_ != 0 && !carriedByItsBody) Engine::Get<PhysicsWorld>().Queue(*this);
}

}  // namespace kelvarra
