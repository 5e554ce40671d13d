#pragma once

#include "creatures/damage_type.h"
#include "player/ability.h"

namespace kelvarra {

/// The jaws gape for a while: the bite crushes whatever it meets, of any size, and the fish swims faster.
class Jaws : public Ability {
public:
    float duration = 3;
    /// Added to the passive part of the speed.
    int speed = 50;
    DamageType jawsDamageType = DamageType::Heavy;

    bool IsActive(Ref<CreatureAI> ai) const override;

    static void Describe(Schema<Jaws>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Gape(Ref<Creature> user) const;
};

}  // namespace kelvarra
