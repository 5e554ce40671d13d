#pragma once

#include "creatures/attacks/attack.h"

namespace kelvarra {

class ParticleEmitter;

/// Hits whatever enters its trigger.
class AreaAttack : public Attack {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Hits whatever it runs into.
class CollisionAttack : public Attack {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// A shell that hits what it runs into while it is enabled and fast enough.
class ShellAttack : public Attack {
public:
    // Shown while the shell is enabled.
    Ref<SceneObject> damageDirectionEffect;
    Ref<SceneObject> bubbleEffect;
    /// The nearest one unless it is set.
    Ref<RigidBody> cRigidBody2D;
    /// The square of the least speed at which it hurts.
    float velocityLimit = 50;
    Clip collisionSFX;
    Ref<ParticleEmitter> ps;

    static void Describe(Schema<ShellAttack>& type);

private:
    void OnStart() override;
    void OnEnable() override { ShowEffects(true); }
    void OnDisable() override { ShowEffects(false); }
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void ShowEffects(bool shown) const;

    /// Contacts are told after the step, when the blow has already slowed the shell.
    Vec2 velocityBeforeStep_{0};
};

}  // namespace kelvarra
