#pragma once

#include "player/ability.h"

namespace kelvarra {

/// Lets go of the pearl that the player carries. Wild creatures carry nothing.
class DropItem : public Ability {
private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI&) const override {}
};

}  // namespace kelvarra
