#pragma once

#include "player/ability.h"

namespace kelvarra {

/// A string of dashes a second apart. A wild creature winds up first, and turns on the player before each.
class Rush : public Ability {
public:
    int rushCount = 3;
    float speedMultiplier = 80;
    /// The sound of each dash.
    Clip rushSFX;

    static void Describe(Schema<Rush>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "AI is null"; }

    Routine PlayerRush(Ref<Player> player) const;
    Routine CreatureRush(Ref<CreatureAI> ai) const;
    void Lunge(Creature& user) const;
};

}  // namespace kelvarra
