#pragma once

#include "creatures/damage_type.h"
#include "player/ability.h"

namespace kelvarra {

class Attack;
class CreatureLife;
class Destructible;

/// A dash that marks the first creature it bites; used again near the marked one, the fish flashes onto it and bites.
/// Wild creatures cannot tag.
class Tag : public Ability {
public:
    /// The marked creature must be nearer than this for a jump, with no wall between.
    float maxDistance = 10;
    float speedMultiplier = 10;
    DamageType damageType = DamageType::Light;
    /// On the marked creature, as the fish lands on it.
    Ref<EffectParticle> attackEffect;

    /// Marks what the bite of the fish under control has hit, if it is a creature.
    static void SetTarget(Attack& attack, Destructible& destructible);

    static void Describe(Schema<Tag>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI&) const override {}

    Routine Use(Ref<Player> player) const;
    bool IsWithinReach(const Player& player, const CreatureLife& target) const;
    static void Mark(Destructible& destructible);
};

}  // namespace kelvarra
