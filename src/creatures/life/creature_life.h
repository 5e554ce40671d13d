#pragma once

#include <string>

#include "creatures/life/destructible.h"
#include "engine/math/gradient.h"

namespace kelvarra {

class Achievement;
class CreatureAI;
class EffectCreatureDeath;
class RigidBody;

/// A creature's life: hits knock it back, and its death pays the player's fish that hurt it.
class CreatureLife : public Destructible {
public:
    static inline Event<CreatureLife&> OnDeath;

    /// Raised once, by the hit that leaves it under half its life.
    EventList<> halfLifeEvent;
    bool halfLifeEventTriggered = false;
    /// Paid on its death; also the number of puffs in its death cloud.
    int scorePoints = 0;
    /// Tells kinds of creature apart in quests and challenges.
    std::string creatureKey;
    /// Counts its death.
    Ref<Achievement> achievement;
    Ref<EffectCreatureDeath> creatureDeathEffect;
    /// The colour and the radius of its death cloud.
    Gradient baseGradient;
    float effectSize = 1;
    /// The speed at which a hit knocks it back.
    float damageTakenForceMultiplier = 25;

    // Those of its own object, if it has them.
    Ref<RigidBody> cRigidbody2D;
    Ref<CreatureAI> ai;

    /// Stops a wild creature from acting for a while.
    void Stun(float duration);
    /// Removes the creature and pays the current fish for it, without counting as a death.
    void DestroyCreature();
    /// Without an attack nothing happens.
    void Destroyed(Ref<Attack> attack) override;

    static void Describe(Schema<CreatureLife>& type);

protected:
    void OnWake() override;
    void DamageTaken(Attack& attack) override;
    void ShowDeathCloud();
};

}  // namespace kelvarra
