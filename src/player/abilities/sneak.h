#pragma once

#include "player/ability.h"

namespace kelvarra {

/// The fish fades almost away and slips past: creatures neither see nor touch it, and it swims faster.
class Sneak : public Ability {
public:
    /// Added to the passive part of its speed.
    int speed = 50;

    static void Describe(Schema<Sneak>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;

    /// A played fish sneaks until it is stopped; a wild one for `toggleCooldown`.
    Routine Sneaking(Ref<Creature> user, bool isPlayed) const;
};

}  // namespace kelvarra
