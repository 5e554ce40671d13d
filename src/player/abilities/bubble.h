#pragma once

#include "player/ability.h"

namespace kelvarra {

/// Blows a shield bubble round the fish, which takes its hits until it wears away, and pushes it forward.
class Bubble : public Ability {
public:
    /// The bubble's life, which wears away by itself.
    float shieldLife = 1;

    static void Describe(Schema<Bubble>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Creature is null"; }

    /// The push is the user's speed, times its mass, divided by `pushShare`.
    void Blow(Creature& user, float pushShare) const;
};

}  // namespace kelvarra
