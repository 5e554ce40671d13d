#pragma once

#include "player/ability.h"

namespace kelvarra {

/// A leap: the player's fish straight up, a wild one at what it chases. The way up for a fish that walks.
class Bounce : public Ability {
private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    void Leap(Creature& user) const;
};

}  // namespace kelvarra
