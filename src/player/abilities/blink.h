#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

/// Flashes from where the fish stands onto the nearest creatures around it, biting each, one after another. With
/// nothing in reach it only dashes. Wild creatures cannot blink.
class Blink : public Ability {
public:
    /// How far it looks for creatures.
    float aoeRadius = 5;
    int teleportCount = 2;
    /// The dash when nothing is in reach.
    float speedMultiplier = 10;
    LayerMask attackLayerMask;
    LayerMask obstacleLayerMask;
    /// On each creature bitten.
    Ref<EffectParticle> attackEffect;

    static void Describe(Schema<Blink>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI&) const override {}

    Routine Jumps(Ref<Player> player) const;
};

}  // namespace kelvarra
