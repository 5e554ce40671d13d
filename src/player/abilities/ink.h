#pragma once

#include "player/ability.h"

namespace kelvarra {

/// A jet that carries the fish forward in a cloud of ink, which stuns whatever it touches (see `InkParticle`).
class Ink : public Ability {
public:
    /// The player's thrust at every tick, times the mass.
    float speed = 80;

    static void Describe(Schema<Ink>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;

    /// For `toggleCooldown`: a played fish by impulses, a wild one by a steady force of its mass.
    Routine Jet(Ref<Creature> user, bool isPlayed) const;
};

}  // namespace kelvarra
