/*
 * Ties a body's settings to the schema and its life to `PhysicsWorld`: enabling adds it, disabling
 * removes it, and pose changes in between are passed on. Forces pile up in the component until the
 * world's next step takes them, while impulses change the velocity at once.
 */
#include "engine/physics/rigid_body.h"

#include "engine/data/schema.h"
#include "engine/physics/physics_world.h"

namespace kelvarra {

KV_REGISTER(RigidBody, Component);

void RigidBody::Describe(Schema<RigidBody>& type) {
    type.Field("mass", &RigidBody::baseMass).Above(0);
    type.Field("gravityScale", &RigidBody::gravityScale);
    type.Field("linearDamping", &RigidBody::linearDamping).AtLeast(0);
    type.Field("angularDamping", &RigidBody::angularDamping).AtLeast(0);
    type.Field("kinematic", &RigidBody::kinematic);
    type.Field("fixedRotation", &RigidBody::fixedRotation);
    type.Field("velocity", &RigidBody::velocity);
    type.Field("angularVelocity", &RigidBody::angularVelocity);
    type.Operation("SetKinematic", [](RigidBody& body, bool value) { body.kinematic = value; });
    type.Operation("Stop", &RigidBody::Stop);
}

float RigidBody::Mass() const {
    // Things are tweened in from no size at all, and must still weigh something.
    constexpr float kLightest = 1e-4f;
    const Vec2 scale = Object().Scale();
    // A mirrored scale counts like a plain one: (-2, 3) makes a base mass of 1 into 6. The lower
    // bound also keeps the division in `AddImpulse` finite.
    return std::max(baseMass * std::abs(scale.x * scale.y), kLightest);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / Mass();
}

void RigidBody::Stop() {
    velocity = force_ = Vec2(0);
    angularVelocity = torque_ = 0;
}

void RigidBody::OnEnable() {
    // Drops forces added while disabled, but keeps a velocity set beforehand.
    force_ = Vec2(0);
    torque_ = 0;
    Engine::Get<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    Stop();
    Engine::Get<PhysicsWorld>().Remove(*this);
}

void RigidBody::OnPoseChanged(PoseChange cause) {
    // Without a `b2Body` there is nothing to move; `PhysicsWorld::Add` notes the pose itself.
    if (body_) Engine::Get<PhysicsWorld>().NoteMoved(*this, cause);
}

}  // namespace kelvarra
