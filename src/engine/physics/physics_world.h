#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/contact_tracker.h"

namespace kelvarra {

class RigidBody;

/// Mirrors the running bodies and colliders into Box2D and steps it. Changes are only noted as they happen, and
/// carried over before the next step or query.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void NoteMoved(RigidBody& body, PoseChange cause);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has the collider's body, place and shape looked at again.
    void Queue(Collider& collider);

    b2World& Synchronised();
    /// In the order they were enabled.
    const std::vector<RigidBody*>& Bodies() const { return bodies_; }

private:
    void Run() override;
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Build(Collider& collider, const Affine& toBody);
    void ApplySettings(RigidBody& body);
    void ReadBack(RigidBody& body);

    std::unique_ptr<b2World> world_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> triggers_;
    std::vector<Ref<RigidBody>> movedBodies_;
    std::vector<Ref<Collider>> queuedColliders_;
    const RigidBody* beingReadBack_ = nullptr;
    uint64_t lastSerial_ = 0;
    ContactTracker contacts_;
};

}  // namespace kelvarra
