#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

/// Lets go of the surface and shoots off where the player aims; a wild creature shoots at what it sees, or anywhere.
class DirectionDash : public Ability {
public:
    float speedMultiplier = 1;
    /// What a wild creature's aim can see.
    LayerMask aiLayerMask;

    static void Describe(Schema<DirectionDash>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Tumble(Ref<Creature> user) const;
    Routine CreatureShot(Ref<CreatureAI> ai) const;
    void Shoot(Creature& user, Vec2 direction, float rotation) const;
};

}  // namespace kelvarra
