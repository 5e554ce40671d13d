#pragma once

#include "player/ability.h"

namespace kelvarra {

/// A lunge with the claw open: what it catches is held, and chewed, until the claw lets go.
class Grab : public Ability {
public:
    /// The lunge, times the mass.
    float power = 50;

    /// While the fish under control holds something.
    bool ToggleCondition() const override;

    static void Describe(Schema<Grab>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;

    Routine Lunge(Ref<Creature> user, float openSeconds) const;
    Routine CreatureLunge(Ref<CreatureAI> ai) const;
};

}  // namespace kelvarra
