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

/// The base of the attacks that hurt by their body's speed.
class MovingAttack : public Attack {
public:
    // Shown while the attack is enabled.
    Ref<SceneObject> damageDirectionEffect;
    Ref<SceneObject> bubbleEffect;
    /// The nearest one unless it is set.
    Ref<RigidBody> cRigidBody2D;
    Clip collisionSFX;

    static void Describe(Schema<MovingAttack>& type);

protected:
    void OnWake() override;
    void OnEnable() override { ShowEffects(true); }
    void OnDisable() override { ShowEffects(false); }
    void ShowEffects(bool shown) const;
};

/// A shell that hits what it runs into while it is enabled and fast enough.
class ShellAttack : public MovingAttack {
public:
    /// The square of the least speed at which it hurts.
    float velocityLimit = 50;
    Ref<ParticleEmitter> ps;

    static void Describe(Schema<ShellAttack>& type);

private:
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Contacts are told after the step, when the blow has already slowed the shell.
    Vec2 velocityBeforeStep_{0};
};

}  // namespace kelvarra
