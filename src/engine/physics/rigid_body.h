#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace kelvarra {

/// Lets physics move its object, with the colliders on it and below it. Writing the transform moves the body.
/// A disabled body is not simulated: it stands still, and its colliders touch nothing.
class RigidBody : public Component {
public:
    /// The mass at scale 1; see `Mass`.
    float baseMass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    /// Moved by its velocity alone: forces, gravity and contacts do nothing to it.
    bool kinematic = false;
    bool fixedRotation = false;
    /// Units and degrees a second. Both are lost when the body is disabled.
    Vec2 velocity{0};
    float angularVelocity = 0;

    /// Grows with the area of the colliders, that is with the square of the object's scale.
    float Mass() const;

    /// A force or a torque acts in the next physics step, and no longer.
    void AddForce(Vec2 force) { force_ += force; }
    void AddTorque(float torque) { torque_ += torque; }
    void AddImpulse(Vec2 impulse);
    void Stop();

    static void Describe(Schema<RigidBody>& type);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged(PoseChange cause) override;

    b2Body* body_ = nullptr;
    Vec2 force_{0};
    float torque_ = 0;
    bool moved_ = false;
    bool reshaped_ = false;
};

}  // namespace kelvarra
