#pragma once

#include "creatures/life/destructible.h"

namespace kelvarra {

class CreatureLife;
class EffectParticle;
class ParticleEmitter;
class RigidBody;

/// A bubble that takes a creature's hits and wears away by itself.
class ShieldLife : public Destructible {
public:
    Ref<CreatureLife> shieldedCreatureLife;
    /// What its hits knock back.
    Ref<RigidBody> cRigidBody2D;
    Ref<EffectParticle> shieldDestroyedEffect;
    /// Bubbles that thin out with its life.
    Ref<ParticleEmitter> ps;

    /// The creature cannot be hurt until shortly after the shield pops, or until the shield is otherwise deactivated.
    void ActivateShield(float bubbleLife, CreatureLife& creatureLife);
    void Destroyed(Ref<Attack> attack) override;

    static void Describe(Schema<ShieldLife>& type);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void DamageTaken(Attack& attack) override;
    void ShowLifeInBubbles() const;

    /// Seconds since it last wore down.
    float interval = 0;
    Hold protection_;
};

}  // namespace kelvarra
