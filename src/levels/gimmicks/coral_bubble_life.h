#pragma once

#include "creatures/life/destructible.h"

namespace kelvarra {

class EffectParticle;

/// A big bubble that bounces off whatever swims into it. Every bounce and every hit costs it one life.
class CoralBubbleLife : public Destructible {
public:
    /// The speed at which it throws a body off.
    float forceStrength = 55;
    float bounceInterval = 0.2f;
    /// It also loses a life each second.
    bool hasDecreaseLifeTimer = false;
    Ref<EffectParticle> vfx;

    /// Returns whether the bubble burst.
    bool TakeDamage(Attack& attack, bool ignoreArmor = false, float addedDmg = 0,
                    bool triggerRecentlyDamaged = true) override;
    /// It bursts, and goes back to its pool.
    void Destroyed(Ref<Attack> attack) override;

    static void Describe(Schema<CoralBubbleLife>& type);

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void DamageTaken(Attack&) override {}

    Routine WearThin();
    void Wobble();

    bool _bounceEnabled = true;
};

}  // namespace kelvarra
