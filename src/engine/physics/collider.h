#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace kelvarra {

class RigidBody;

/// A collider's geometry in its object's space.
struct Shapes {
    struct Circle {
        Vec2 center;
        float radius;
    };

    std::vector<Circle> circles;
    /// Anticlockwise, of at most eight corners.
    std::vector<std::vector<Vec2>> convexPolygons;
    /// Closed lines, solid on their left.
    std::vector<std::vector<Vec2>> outlines;
};

/// A shape that follows its object's pose and scale, mirrored scale included. It belongs to the nearest `RigidBody`
/// on or above its object, or stands fixed when there is none. Its contacts are told to both those objects.
class Collider : public Component {
public:
    float friction = 0.3f;
    float bounciness = 0;

    /// A trigger notices whatever its layer meets, fixed and kinematic things and other triggers too, and blocks none.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;

    virtual Shapes Geometry() const = 0;

    static void Describe(Schema<Collider>& type);

protected:
    /// To be called when `Geometry` has changed.
    void Reshape();
    void Validate() const override;

private:
    friend class ContactTracker;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged(PoseChange cause) override;
    void OnLayerChanged() override { Reshape(); }

    bool trigger_ = false;
    /// Numbered as it is enabled, which gives contacts an order that repeats from run to run; 0 while it is not.
    uint64_t serial_ = 0;
    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    /// From the object's space to that of `body_`, as the fixtures were built.
    Affine builtWith_;
    bool ownsBody_ = false;
    bool queued_ = false;
    bool reshaped_ = false;
};

struct ContactPoint {
    Vec2 point;
    /// Points away from the other collider.
    Vec2 normal;
};

/// Two solid colliders touching, as one of them sees it. It has no points when they have parted.
struct Collision {
    Collider& own;
    Collider& other;
    std::span<const ContactPoint> points;
};

}  // namespace kelvarra
