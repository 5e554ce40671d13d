#pragma once

#include "creatures/damage_type.h"
#include "player/ability.h"

namespace kelvarra {

class Destructible;

/// A lunge during which the mouth bites prey of any size. The player's fish cannot be hurt meanwhile; a wild creature
/// gives a warning first.
class Dash : public Ability {
public:
    float speedMultiplier = 1;
    float attackDuration = 0.5f;
    /// For how long the player's dash stuns what it bites.
    float stunDuration = 0;
    DamageType damageType = DamageType::Light;
    /// A burst at the mouth.
    Ref<EffectParticle> blast;
    Clip stunSFX;

    static void Describe(Schema<Dash>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine PlayerAttack(Ref<Player> player) const;
    Routine CreatureAttack(Ref<CreatureAI> ai) const;
    void Lunge(Creature& user, float strength) const;
    void Stun(Destructible& bitten) const;
};

}  // namespace kelvarra
