#pragma once

#include "player/ability.h"
#include "player/effect_ability.h"

namespace kelvarra {

class StoneProjectileEffect;

/// Hurls a stone from the mouth, the harder the faster the thrower; the stone swells as it flies.
class StoneThrower : public Ability {
public:
    /// The throw's strength, for each point of the thrower's speed.
    float force = 55;
    /// The stone hurts nothing until it has flown this long.
    float enableTime = 0.5f;
    float startSize = 0.5f;
    float endSize = 1;
    float speedMultiplier = 1;
    Ref<StoneProjectileEffect> effectAbility;

    static void Describe(Schema<StoneThrower>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Ai is null"; }

    void Throw(Creature& user) const;
};

/// A thrown stone. Its `StoneCollision` does the hurting, once it is armed.
class StoneProjectileEffect : public EffectAbility {
public:
    void StartEffect(const Ability& ability, Creature& creature, Vec2 forceDirection) override;

private:
    Routine Fly(const StoneThrower& thrower, Ref<Creature> user);
};

}  // namespace kelvarra
