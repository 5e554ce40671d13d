#pragma once

#include <vector>

#include "creatures/attacks/attack.h"

namespace kelvarra {

/// A mouth or a claw that takes hold of loose bodies and chews on them with its owner's bite.
class GrabAttack : public Attack {
public:
    /// What held bodies are attached to.
    Ref<SceneObject> grabTransform;
    LayerMask grabMask;
    /// The grabber's own, which is safe for `isDamagableTime` seconds after it lets go.
    Ref<Destructible> life;
    float isDamagableTime = 0.3f;
    /// Seconds between two chews.
    float damageInterval = 3;
    std::vector<Ref<RigidBody>> grabbedObjects;

    bool IsGrabbing() const { return !grabbedObjects.empty(); }
    /// Lets go of everything: with a last bite what can be hurt, with a throw what cannot.
    void Release();

    static void Describe(Schema<GrabAttack>& type);

private:
    void Validate() const override;
    void OnTriggerStay(Collider& other) override;
    void OnDestroy() override { Release(); }

    bool CanGrab(const RigidBody& body) const;
    void Grab(RigidBody& body);
    void LetGo(RigidBody& body);
    /// The owner's bite, or this attack for an owner without one.
    Attack& Bite();
    Routine ReleaseWhenEmpty();
    Routine Chew();

    RoutineHandle watching_;
    RoutineHandle chewing_;
};

}  // namespace kelvarra
